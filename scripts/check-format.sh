#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what .clang-format makes of
# it. Exits 77 (reported as skipped) when clang-format is not installed, or 1
# with --required (the test command installs clang-format, so there a missing
# one is a fault of the set-up, not a reason to skip).
set -uo pipefail
cd "$(dirname "$0")/.."
formatter="$(command -v clang-format || true)"
if [ -z "$formatter" ]; then
  if [ "${1:-}" = "--required" ]; then
    echo "clang-format is not installed (scripts/install-deps.sh --tests installs it)" >&2
    exit 1
  fi
  echo "clang-format is not installed; the style check is skipped"
  exit 77
fi
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0)
if [ ${#files[@]} -eq 0 ]; then
  mapfile -d '' files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
"$formatter" --dry-run --Werror "${files[@]}"
