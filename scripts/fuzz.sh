#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each one for a bounded time, several at once, each with a 512 MB memory
# limit. Any crash, leak, sanitizer report, time-out (10 s for one input) or memory overrun is a
# finding: the run fails, and the input is kept in build-fuzz/findings/<target>/.
#   FUZZ_SECONDS  time per target (default 20)
#   FUZZ_JOBS     targets run at once (default: the processors, at most 8)
#   sh scripts/fuzz.sh [target...]   (default: every target)
set -e
cd "$(dirname "$0")/.."

if [ "$1" = "--one" ]; then
  # One target: its stored inputs once, then fuzzing from its seed corpus.
  t=$2
  seconds=$3
  bin=build-fuzz/fuzz/fuzz_$t
  work=build-fuzz/work/$t
  findings=build-fuzz/findings/$t
  log=build-fuzz/findings/$t.log
  mkdir -p "$work" "$findings"
  # The fuzzer adds what it finds to its corpus: it works on a copy, the repository's seeds stay.
  cp "fuzz/corpus/$t"/* "$work"/
  export ASAN_OPTIONS="quarantine_size_mb=32:detect_leaks=1:allocator_may_return_null=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  limits="-rss_limit_mb=512 -malloc_limit_mb=512 -timeout=10 -artifact_prefix=$findings/"
  : >"$log"
  if [ -n "$(ls -A "fuzz/regressions/$t" 2>/dev/null)" ]; then
    if ! "$bin" $limits "fuzz/regressions/$t"/* >>"$log" 2>&1; then
      echo "fuzz $t: FAILED on a stored regression input (log: $log)"
      tail -n 40 "$log"
      exit 1
    fi
  fi
  if "$bin" $limits -max_total_time="$seconds" -print_final_stats=1 "$work" >>"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "fuzz $t: ${runs:-?} inputs in ${seconds} s, no finding"
  else
    echo "fuzz $t: FINDING (input in $findings/, log: $log)"
    grep -E "ERROR|SUMMARY|property broken|runtime error|Test unit written" "$log" | head -n 20
    exit 1
  fi
  exit 0
fi

sh scripts/install-deps.sh fuzz
seconds=${FUZZ_SECONDS:-20}
procs=$(nproc 2>/dev/null || echo 2)
[ "$procs" -gt 8 ] && procs=8
jobs=${FUZZ_JOBS:-$procs}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGAME_SANITIZE=address,undefined -DGAME_BUILD_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc 2>/dev/null || echo 4)" --target fuzz_all

if [ $# -gt 0 ]; then targets="$*"; else targets=$(cat build-fuzz/fuzz/targets.txt); fi
rm -rf build-fuzz/findings
mkdir -p build-fuzz/findings
echo "Fuzzing $(echo $targets | wc -w) targets for ${seconds} s each, ${jobs} at a time"
status=0
printf '%s\n' $targets | xargs -P "$jobs" -I '{}' sh scripts/fuzz.sh --one '{}' "$seconds" || status=1
if [ $status -ne 0 ]; then
  echo "Fuzzing: FINDINGS. Copy each input from build-fuzz/findings/<target>/ to fuzz/regressions/<target>/ once mended."
else
  echo "Fuzzing: no finding."
fi
exit $status
