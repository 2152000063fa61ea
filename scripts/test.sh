#!/bin/sh
# Installs what the tests need; builds, with warnings as errors, under ThreadSanitizer (build-tsan/) and runs the threaded tests
# (the session, the tables, the hand-offs); then builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-test/) and runs every test. Ends with ctest's summary.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh test
jobs=$(nproc 2>/dev/null || echo 4)
status=0

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=thread -DGAME_BUILD_BENCH=OFF -DGAME_WERROR=ON -DGAME_SHARED=ON >/dev/null
cmake --build build-tsan -j "$jobs"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest --test-dir build-tsan -L threaded -j "$jobs" --output-on-failure || status=1

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=address,undefined -DGAME_WERROR=ON -DGAME_SHARED=ON >/dev/null
cmake --build build-test -j "$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1" \
  ctest --test-dir build-test -j "$jobs" --output-on-failure || status=1
exit $status
