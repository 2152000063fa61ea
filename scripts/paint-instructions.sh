#!/bin/sh
# Instructions per painted frame of the busy game screen, closed and with the panel open on the
# bag, and that as a multiple of one opaque copy of a window-sized picture, counted by callgrind:
# a change to the paint can be judged on a loaded machine where times wander.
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

# Instructions per counted frame of one benchmark, by its name.
per_frame() {
    GAME_BENCH_WINDOW=$window GAME_BENCH_CHARACTERS=$characters SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/$2.out" \
        "$bench" --benchmark_filter="$1" >"$out/$2.log" 2>&1 || { cat "$out/$2.log" >&2; exit 1; }
    frames=$(sed -n 's/.*frames=\([0-9][0-9]*\).*/\1/p' "$out/$2.log" | head -n 1)
    total=$(sed -n 's/^totals: *\([0-9][0-9]*\).*/\1/p' "$out/$2.out" | head -n 1)
    [ -n "$frames" ] && [ -n "$total" ] || { cat "$out/$2.log" >&2; exit 1; }
    echo $((total / frames))
}

copy=$(per_frame "BM_WindowCopyInstructions/" copy)
echo "window $window, $characters characters: one window copy $copy instructions"
for bag in 0 1; do
    paint=$(per_frame "BM_PaintInstructions/bag:$bag/" "paint$bag")
    echo "  bag $([ $bag -eq 1 ] && echo open || echo closed): $paint instructions per frame," \
        "$(awk "BEGIN { printf \"%.1f\", $paint / $copy }") window copies"
done
