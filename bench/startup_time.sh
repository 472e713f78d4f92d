#!/bin/sh
# Start-up time and idle memory of vyr-selvo beside an empty FLTK window, under
# a virtual X display of its own: from the start of the process to its window
# mapped (median of RUNS runs), and the peak resident memory after a second
# of idling. The two programs and the timer come from a build with the
# benchmark programs on (VYR_BENCH, as scripts/test.sh builds build/test).
# Usage: bench/startup_time.sh [BUILD_DIR] [RUNS]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/test}
runs=${2:-21}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/bench/map_timer" "$runs" 1 "$build/bench/empty_window" "$build/window/vyr-selvo" >"$out"
grep median "$out"
awk '/median/ { t[++n] = $3 } END { printf "ratio vyr-selvo / empty window: %.2f\n", t[2] / t[1] }' "$out"
