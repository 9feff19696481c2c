#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what .clang-format makes of
# it. Exits 77 (reported as skipped) when clang-format is not installed.
set -uo pipefail
cd "$(dirname "$0")/.."
formatter="$(command -v clang-format || true)"
if [ -z "$formatter" ]; then
  echo "clang-format is not installed; the style check is skipped"
  exit 77
fi
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0)
if [ ${#files[@]} -eq 0 ]; then
  mapfile -d '' files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
"$formatter" --dry-run --Werror "${files[@]}"
