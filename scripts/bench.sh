#!/usr/bin/env bash
# Builds the benchmarks in Release and prints the effect's CPU cost per stereo frame for every
# processing mode at 48 kHz and 384 kHz (ns_per_frame; realtime_share = fraction of one core), then
# the editor window's tick and redraw times and its memory.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVT_BUILD_BENCH=ON -DVT_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" --target bench_effect bench_editor
"$build/bench/bench_effect" "$@"
# The editor window: idle and drag ticks, full redraws at 100 % and 400 %, memory per editor.
"$build/bench/bench_editor"
