#!/bin/sh
# Instructions per painted frame of the busy game screen, counted by callgrind, so that a change
# to the paint can be judged on a loaded machine where times wander.
#   sh scripts/paint-instructions.sh [build folder] [window] [characters]
# defaults: build-rel, 1336x768, 50. Needs valgrind and a build with the benchmarks.
set -e
build=${1:-build-rel}
window=${2:-1336x768}
characters=${3:-50}
bench="$build/bench/Screens/bench_screens"
[ -x "$bench" ] || { echo "no $bench: build the bench_screens target first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for bag in 0 1; do
    GAME_BENCH_WINDOW=$window GAME_BENCH_CHARACTERS=$characters SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/paint.$bag" \
        "$bench" --benchmark_filter="BM_PaintInstructions/bag:$bag/" >"$out/log.$bag" 2>&1 ||
        { cat "$out/log.$bag" >&2; exit 1; }
    frames=$(sed -n 's/.*frames=\([0-9][0-9]*\).*/\1/p' "$out/log.$bag" | head -n 1)
    total=$(sed -n 's/^totals: *\([0-9][0-9]*\).*/\1/p' "$out/paint.$bag" | head -n 1)
    [ -n "$frames" ] && [ -n "$total" ] || { cat "$out/log.$bag" >&2; exit 1; }
    echo "window $window, $characters characters, bag $([ $bag -eq 1 ] && echo open || echo closed):" \
        "$((total / frames)) instructions per frame ($frames frames)"
done
