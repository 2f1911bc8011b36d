#!/usr/bin/env bash
# Checks the format, builds everything under AddressSanitizer + UndefinedBehaviorSanitizer (warnings as errors) and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The house style first: a file off the format fails the run before anything builds.
bash scripts/check-format.sh
build=build/asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVT_SANITIZE=ON -DVT_BUILD_TESTS=ON > /dev/null
cmake --build "$build"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The preset readers' fuzzers first, briefly; the test run's summary closes the output.
bash scripts/fuzz.sh
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
