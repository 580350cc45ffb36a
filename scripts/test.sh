#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test.
#   scripts/test.sh              normal build in build/
#   scripts/test.sh --sanitize   AddressSanitizer (LeakSanitizer on) + UndefinedBehaviorSanitizer build in
#                                build-asan/
#   scripts/test.sh --clang      clang++ build in build-clang/, warnings in our code as errors
#   scripts/test.sh --fuzz N     also builds the fuzz targets with clang and runs them for N seconds in all
# The options combine (scripts/test.sh --sanitize --clang --fuzz 360): each build has its own folder and
# all of them must pass. --sanitize and --clang replace the normal build.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=OFF
clang=OFF
fuzz_seconds=0
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) sanitize=ON ;;
    --clang) clang=ON ;;
    --fuzz) fuzz_seconds="$2"; shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done

./scripts/setup.sh
# Every source follows the root .clang-format (scripts/format.sh --fix formats them).
./scripts/format.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# build_and_test <folder> <cmake arguments...>
build_and_test() {
  local build="$1"
  shift
  cmake -S . -B "$build" -G Ninja "$@"
  cmake --build "$build" --parallel
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
}

if [ "$sanitize" = OFF ] && [ "$clang" = OFF ]; then
  build_and_test build -DLQ_SANITIZE=OFF
fi
if [ "$sanitize" = ON ]; then
  # The benchmarks are only built, never run, here; the clang build builds them when it runs too.
  bench=ON
  [ "$clang" = ON ] && bench=OFF
  build_and_test build-asan -DLQ_SANITIZE=ON -DLQ_BENCH="$bench"
fi
if [ "$clang" = ON ]; then
  # Without debug information the clang build links and runs faster; the benchmarks are built, not run.
  CC=clang CXX=clang++ build_and_test build-clang -DLQ_SANITIZE=OFF -DLQ_WERROR=ON -DCMAKE_BUILD_TYPE=Release
fi

if [ "$fuzz_seconds" -gt 0 ]; then
  ./scripts/fuzz.sh --total "$fuzz_seconds"
fi
