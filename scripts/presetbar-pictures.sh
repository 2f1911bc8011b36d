#!/usr/bin/env bash
# Renders the preset strip's pop-ups headless: out/editor-browser.png (the browser on each of its three tabs),
# out/editor-config.png (the configuration menu) and out/editor-zoom-menu.png (the zoom menu).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/pictures
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVT_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" --target vt_presetbar_demo
mkdir -p out
"$build/tools/vt_presetbar_demo" --browser out/editor-browser.png
"$build/tools/vt_presetbar_demo" --config out/editor-config.png
"$build/tools/vt_presetbar_demo" --zoom-menu out/editor-zoom-menu.png
