#!/usr/bin/env bash
# Opens the bundle's editor in a window of our own test host under a private Xvfb, through the host's
# IPlugView calls and run loop; hovers, drags a knob, zooms, closes and reopens it with XTest and writes
# out/editor-x11.png (and -tooltip, -drag, -zoom, -reopen). Any further arguments go to the host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVT_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" --target vt-editor-host vt_bundle
mkdir -p out
xvfb-run -a -s "-screen 0 1920x1200x24" "$build/tools/vt-editor-host" --demo out "$@"
