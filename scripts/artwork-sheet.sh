#!/usr/bin/env bash
# Renders out/artwork-sheet.png: every embedded image with its id, both backgrounds with the editor's
# control rectangles outlined, and the panel assembled from the controls' frames.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/artwork
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVT_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" --target vt_gui_resource_data vt_artgen
mkdir -p out
"$build/tools/vt_artgen" --sheet "$build/gui/resources/artwork" out/artwork-sheet.png
echo "Wrote out/artwork-sheet.png"
