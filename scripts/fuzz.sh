#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for SECONDS seconds on a seed
# corpus the system writes. Exits nonzero when a fuzzer finds a crash (the input is kept under
# build-fuzz/artifacts/).
#   scripts/fuzz.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
./scripts/setup.sh

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DLQ_FUZZ=ON -DLQ_TESTS=OFF -DLQ_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Only the fuzz targets and their seed writers (and what they link) are built with clang.
targets=$(cmake --build build-fuzz --target help | grep -oE '[A-Za-z0-9_]+_(fuzz|seeds)' | sort -u)
[ -n "$targets" ] || { echo "no fuzz targets" >&2; exit 1; }
# shellcheck disable=SC2086
cmake --build build-fuzz --parallel --target $targets

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:abort_on_error=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:print_stacktrace=1:halt_on_error=1"

status=0
for fuzzer in build-fuzz/bin/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  name="$(basename "$fuzzer")"
  corpus="build-fuzz/corpus/$name"
  artifacts="build-fuzz/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  seeds="build-fuzz/bin/${name%_fuzz}_seeds"
  if [ -x "$seeds" ]; then
    "$seeds" "$corpus"
  fi
  echo "Fuzzing $name for $seconds s"
  if ! "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus"; then
    echo "$name found a problem; inputs in $artifacts" >&2
    status=1
  fi
done
exit "$status"
