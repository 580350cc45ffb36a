#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each on a seed corpus the system writes.
# Exits nonzero when a fuzzer finds a problem (the input is kept under build-fuzz/artifacts/<target>/).
#   scripts/fuzz.sh SECONDS            each target for SECONDS seconds, with several workers
#   scripts/fuzz.sh --total SECONDS    SECONDS split over all targets, one worker each (the CI run); the
#                                      targets with the slowest inputs take a larger share (see below)
# Options: --jobs N (workers per target, default 4 without --total), --only REGEX (targets to build and
# run). LQ_BUILD_JOBS (default: every core) is the number of build jobs.
# Each target's largest input comes from <target>.max_len beside it (1 MB for the registry, hive and
# archive readers). The inputs each target ran, and how many per second, are printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

total=0
budget=0
seconds=60
jobs=4
only=.
while [ $# -gt 0 ]; do
  case "$1" in
    --total) total=1; budget="$2"; shift ;;
    --jobs) jobs="$2"; shift ;;
    --only) only="$2"; shift ;;
    *) seconds="$1" ;;
  esac
  shift
done
./scripts/setup.sh

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DLQ_FUZZ=ON -DLQ_TESTS=OFF -DLQ_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Only the fuzz targets and their seed writers (and what they link) are built with clang.
targets=()
for t in $(cmake --build build-fuzz --target help | grep -oE '[A-Za-z0-9_]+_(fuzz|seeds)' | sort -u); do
  # --only also limits the build: a seed writer goes with its target.
  if [[ "${t%_*}_fuzz" =~ $only ]]; then targets+=("$t"); fi
done
[ "${#targets[@]}" -gt 0 ] || { echo "no fuzz targets match $only" >&2; exit 1; }
cmake --build build-fuzz --parallel "${LQ_BUILD_JOBS:-$(nproc)}" --target "${targets[@]}"

fuzzers=()
for fuzzer in build-fuzz/bin/*_fuzz; do
  if [ -x "$fuzzer" ] && [[ "$(basename "$fuzzer")" =~ $only ]]; then
    fuzzers+=("$fuzzer")
  fi
done
[ "${#fuzzers[@]}" -gt 0 ] || { echo "no fuzz targets match $only" >&2; exit 1; }
# Targets whose inputs cost milliseconds each however they are fed take a larger share of a shared budget:
# the DXF import makes a measure program for every entity, a program file is read whole at tens of
# kilobytes, and the engine archive target replays about two thousand seeds before it mutates any.
declare -A share=([GaugeEngine_archive_fuzz]=4 [GaugeEngine_dxfimport_fuzz]=3 [GaugeEngine_program_fuzz]=3)
shares=0
for fuzzer in "${fuzzers[@]}"; do
  shares=$(( shares + ${share[$(basename "$fuzzer")]:-1} ))
done
if [ "$total" = 1 ]; then
  # The budget is shared, so a CI run takes the same time however many targets there are.
  jobs=1
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:abort_on_error=1:detect_leaks=0"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:print_stacktrace=1:halt_on_error=1"

status=0
summary=""
for fuzzer in "${fuzzers[@]}"; do
  name="$(basename "$fuzzer")"
  corpus="build-fuzz/corpus/$name"
  artifacts="build-fuzz/artifacts/$name"
  logs="build-fuzz/logs/$name"
  rm -rf "$logs" "$artifacts"
  mkdir -p "$corpus" "$artifacts" "$logs"
  seeds="build-fuzz/bin/${name%_fuzz}_seeds"
  if [ -x "$seeds" ] && ! "$seeds" "$corpus"; then
    echo "$name: the seed writer failed" >&2
    status=1
  fi
  max_len=65536
  [ -f "$fuzzer.max_len" ] && max_len=$(cat "$fuzzer.max_len")
  if [ "$total" = 1 ]; then
    seconds=$(( budget * ${share[$name]:-1} / shares ))
    [ "$seconds" -ge 1 ] || seconds=1
  fi
  echo "Fuzzing $name for $seconds s with $jobs worker(s), inputs up to $max_len bytes"
  ok=1
  started=$(date +%s)
  # An input is a fault when it runs past the timeout; one that is only slow (a file near the readers'
  # bounds under the sanitizers) is not kept as a finding. Leaks are no finding either (ASan's leak check is
  # off): -detect_leaks=0 keeps libFuzzer from running each input that frees less than it took twice.
  # -entropic=0: this libFuzzer's rare-feature bookkeeping took 50-60 % of the time of targets that reach
  # many features per input (overlay, DXF import, registry); without it they ran four times the inputs
  # and reached as much coverage or more in the same time.
  if [ "$jobs" -gt 1 ]; then
    (cd "$logs" && "$OLDPWD/$fuzzer" -max_total_time="$seconds" -timeout=30 -report_slow_units=30 \
        -detect_leaks=0 -entropic=0 -rss_limit_mb=2048 -max_len="$max_len" -jobs="$jobs" -workers="$jobs" \
        -artifact_prefix="$OLDPWD/$artifacts/" -print_final_stats=1 "$OLDPWD/$corpus" >/dev/null 2>&1) || ok=0
  else
    "$fuzzer" -max_total_time="$seconds" -timeout=30 -report_slow_units=30 -detect_leaks=0 -entropic=0 \
      -rss_limit_mb=2048 -max_len="$max_len" -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" \
      >"$logs/fuzz-0.log" 2>&1 || ok=0
  fi
  elapsed=$(( $(date +%s) - started ))
  [ "$elapsed" -gt 0 ] || elapsed=1
  runs=$(cat "$logs"/fuzz-*.log 2>/dev/null | sed -n 's/^stat::number_of_executed_units: *//p' |
         awk '{s += $1} END {print s + 0}')
  # Inputs per second of the target's wall time, all workers together. The time is measured, not the
  # SECONDS asked for: a worker first runs the whole seed corpus, however long that takes.
  rate=$(( runs / elapsed ))
  if [ "$ok" = 0 ] || ls "$artifacts"/* >/dev/null 2>&1; then
    echo "$name found a problem; inputs in $artifacts, logs in $logs" >&2
    tail -n 40 "$logs"/fuzz-*.log >&2 || true
    status=1
    summary+="$name: $runs inputs in $elapsed s ($rate per second), FOUND A PROBLEM"$'\n'
  else
    summary+="$name: $runs inputs in $elapsed s ($rate per second), nothing found"$'\n'
  fi
done
printf '%s' "$summary"
exit "$status"
