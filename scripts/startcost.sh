#!/bin/sh
# What a start to the login window costs against the start benchmark's hello-world window, in
# figures that a busy machine does not blur: the instructions each runs until its first window
# is painted (valgrind's callgrind), of all its threads and of the GUI thread alone (the window
# waits for those; the other threads run beside it when there are cores for them), the largest
# resident size, and the shared libraries loaded.
# Both run as the start benchmark runs them (benchmarks/app/bm_start.cpp): GLIMORA_EXIT_WHEN_SHOWN
# set, a home and a folder of temporary files of their own, under an Xvfb of their own (else
# the offscreen platform). The wait from the process start to the window shown (wall time) is
# the start benchmark's; it follows the instructions of all threads where the start has one
# core, those of the GUI thread where the other threads find cores of their own.
#
#   scripts/startcost.sh [BUILD_DIR] [RUNS]     # default build-bench, 3 runs of each
#
# GLIMORA_START_PROGRAM and GLIMORA_START_BASELINE name other builds to measure instead (an
# older build, for a before and after). Needs valgrind; Xvfb when there is no DISPLAY.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-bench}
RUNS=${2:-3}
PROGRAM=${GLIMORA_START_PROGRAM:-$BUILD_DIR/glimora}
BASELINE=${GLIMORA_START_BASELINE:-$BUILD_DIR/benchmarks/app/hello_window}
for file in "$PROGRAM" "$BASELINE"; do
    [ -x "$file" ] || { echo "missing: $file (build the targets glimora and benchmarks)" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

WORK=$(mktemp -d)
SERVER=
cleanup() {
    [ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$WORK/display" 2>/dev/null &
    SERVER=$!
    while [ ! -s "$WORK/display" ]; do sleep 0.1; done
    DISPLAY=:$(cat "$WORK/display")
fi
if [ -n "${DISPLAY:-}" ]; then
    PLATFORM=xcb
else
    PLATFORM=offscreen
fi
export DISPLAY="${DISPLAY:-}"

# start NAME FILE TOOL...: one start of FILE under TOOL in a home of its own for NAME.
start() {
    name=$1
    file=$2
    shift 2
    mkdir -p "$WORK/$name"
    env HOME="$WORK/$name" TMPDIR="$WORK/$name" QT_QPA_PLATFORM=$PLATFORM \
        GLIMORA_EXIT_WHEN_SHOWN=1 "$@" "$file" >/dev/null 2>&1
}

# instructions NAME FILE: "all gui" instructions of the start with the fewest, of RUNS starts
# (the first makes the data folder and is not counted): of all threads, and of the GUI thread
# alone, which the window waits for.
instructions() {
    start "$1" "$2"
    best=
    i=0
    while [ $i -lt "$RUNS" ]; do
        rm -f "$WORK/$1.out"*
        start "$1" "$2" valgrind --tool=callgrind --separate-threads=yes \
            --callgrind-out-file="$WORK/$1.out"
        all=$(cat "$WORK/$1.out"-* | sed -n 's/^summary: //p' | awk '{ n += $1 } END { print n }')
        gui=$(sed -n 's/^summary: //p' "$WORK/$1.out-01")
        if [ -z "$best" ] || [ "$all" -lt "${best% *}" ]; then best="$all $gui"; fi
        i=$((i + 1))
    done
    echo "$best"
}

peak() {
    start "$1" "$2" /usr/bin/time -f "%M" -o "$WORK/$1.peak"
    tail -n 1 "$WORK/$1.peak"
}

libraries() {
    rm -f "$WORK/$1.ld".*
    start "$1" "$2" env LD_DEBUG=files LD_DEBUG_OUTPUT="$WORK/$1.ld"
    cat "$WORK/$1.ld".* | grep -c "calling init:"
}

program_ir=$(instructions program "$PROGRAM")
baseline_ir=$(instructions baseline "$BASELINE")
program_kb=$(peak program "$PROGRAM")
baseline_kb=$(peak baseline "$BASELINE")
program_libs=$(libraries program "$PROGRAM")
baseline_libs=$(libraries baseline "$BASELINE")

echo "platform: $PLATFORM; program: $PROGRAM; baseline: $BASELINE"
awk -v pi="${program_ir% *}" -v bi="${baseline_ir% *}" -v pg="${program_ir#* }" \
    -v bg="${baseline_ir#* }" -v pk="$program_kb" -v bk="$baseline_kb" \
    -v pl="$program_libs" -v bl="$baseline_libs" 'BEGIN {
    printf "%-30s %14s %14s %8s\n", "", "program", "hello world", "ratio"
    printf "%-30s %14.1f %14.1f %8.2f\n", "instructions, all threads (M)", pi / 1e6, bi / 1e6, pi / bi
    printf "%-30s %14.1f %14.1f %8.2f\n", "instructions, GUI thread (M)", pg / 1e6, bg / 1e6, pg / bg
    printf "%-30s %14.1f %14.1f %8.2f\n", "peak resident (MB)", pk / 1024, bk / 1024, pk / bk
    printf "%-30s %14d %14d\n", "shared libraries", pl, bl
}'
