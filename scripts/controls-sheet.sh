#!/usr/bin/env bash
# Renders out/controls-sheet.png: every control kind in a few states, drawn with the generated artwork through
# the headless frame and the real GUI kit, at 100 % and at 200 %.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/artwork
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVT_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" --target vt_controlsheet
mkdir -p out
"$build/tools/vt_controlsheet" --out out/controls-sheet.png
