#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the main program (the deliverables are listed
# when it was not built).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja
cmake --build build --parallel
if [ -x build/bin/Quendal ]; then
  exec build/bin/Quendal "$@"
fi
echo "Built deliverables:"
for f in build/lib/*.so build/bin/*; do
  case "$f" in *_test|*_bench|*_fuzz) continue ;; esac
  [ -e "$f" ] && echo "  $(basename "$f")"
done
