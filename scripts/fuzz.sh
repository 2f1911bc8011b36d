#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each one from its seed corpus.
# No argument: a fixed number of runs per target (brief, for CI). With an argument: that many seconds per target.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
seconds=${1:-}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVT_SANITIZE=ON -DVT_BUILD_FUZZ=ON -DVT_BUILD_TESTS=OFF > /dev/null
# Every executable named fuzz_* in the fuzz build is a libFuzzer target.
mapfile -t targets < <(ninja -C "$build" -t targets all | sed -n 's/^\(fuzz_[a-z0-9_]*\): phony$/\1/p' | sort -u)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets found" >&2; exit 1; }
ninja -C "$build" "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if [ -n "$seconds" ]; then limit=(-max_total_time="$seconds"); else limit=(-runs=100000); fi
for target in "${targets[@]}"; do
  seeds=fuzz/corpus/$target
  # New inputs go to a scratch corpus in the build folder; the seeds in the repository stay as they are.
  work=$build/corpus/$target
  mkdir -p "$work"
  [ -d "$seeds" ] || seeds=
  log=$build/$target.log
  if "$build/fuzz/$target" "${limit[@]}" -max_len=8192 -close_fd_mask=1 -artifact_prefix="$build/$target-" "$work" ${seeds:+"$seeds"} > "$log" 2>&1; then
    echo "$target: $(grep -E '^Done' "$log" | tail -n 1 || true)"
  else
    tail -n 60 "$log" >&2
    echo "$target: FAILED (full log: $log)" >&2
    exit 1
  fi
done
