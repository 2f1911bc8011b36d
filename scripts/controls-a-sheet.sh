#!/usr/bin/env bash
# Renders out/controls-a-100.png and out/controls-a-200.png: the buttons, switches, slider, clickable texts,
# LEDs and meters in several states, headless with the generated artwork at 100 % and 200 %.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/artwork
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVT_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" --target vt_controls_a_sheet
mkdir -p out
"$build/tools/vt_controls_a_sheet" out/controls-a
