#!/usr/bin/env bash
# Checks every C++ file of the tree (tracked or new, never build output) against the house style in
# .clang-format; `--fix` rewrites the files that differ instead.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.hpp' '*.cpp' '*.c' |
  grep -vE '^(build|out)/' || true)
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found" >&2; exit 1; }
existing=()
for f in "${files[@]}"; do [ -f "$f" ] && existing+=("$f"); done
if [ "${1:-}" = "--fix" ]; then
  "$format" -i "${existing[@]}"
  exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! "$format" --dry-run --Werror "${existing[@]}" 2> "$report"; then
  grep -E '^[^ ].*: (error|warning):' "$report" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' >&2
  echo "format check failed: run bash scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "format check: ${#existing[@]} files in the house style"
