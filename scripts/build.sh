#!/usr/bin/env bash
# Builds the plug-in (release), installs the bundle into ~/.vst3 and renders the demo into out/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVT_BUILD_TESTS=OFF > /dev/null
cmake --build "$build"
if [ -x scripts/install-and-demo.sh ]; then
  bash scripts/install-and-demo.sh "$build"
fi
