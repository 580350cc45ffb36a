#!/usr/bin/env bash
# Checks that every C++ source follows the root .clang-format; --fix rewrites the files instead.
#   scripts/format.sh          check (nonzero exit and the offending files when one is not clean)
#   scripts/format.sh --fix    format in place
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || exit 0
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run -Werror "${files[@]}"
fi
