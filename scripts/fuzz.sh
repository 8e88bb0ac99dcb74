#!/bin/sh
# Builds the fuzz harnesses (tests/fuzz) with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ and runs each for the given number of seconds,
# at most GLIMORA_FUZZ_JOBS (default 4) at once. Each run first replays the harness's corpus
# (tests/fuzz/corpus/<harness>) and what earlier runs grew (build-fuzz/corpus/<harness>);
# findings land in build-fuzz/crashes/<harness>, and the script then ends with 1.
#
#   ./scripts/fuzz.sh [seconds per harness, default 60] [harness ...]
#
# GLIMORA_FUZZ_TARGETS names more targets to build with the harnesses (CI builds the program,
# "glimora", so that it keeps building with clang); GLIMORA_FUZZ_STRICT=1 makes a warning of
# the compiler an error in a new build folder.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD_DIR=${GLIMORA_FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${1:-60}
[ $# -gt 0 ] && shift
JOBS=${GLIMORA_FUZZ_JOBS:-4}
ROOT=$(pwd)

if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    strict=OFF
    [ "${GLIMORA_FUZZ_STRICT:-0}" = 1 ] && strict=ON
    CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD_DIR" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLIMORA_FUZZ=ON -DGLIMORA_SANITIZE=address \
        -DGLIMORA_BUILD_BENCHMARKS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR="$strict"
fi
# shellcheck disable=SC2086
cmake --build "$BUILD_DIR" -j "${GLIMORA_JOBS:-4}" --target fuzzers ${GLIMORA_FUZZ_TARGETS:-}

HARNESSES="$*"
if [ -z "$HARNESSES" ]; then
    HARNESSES=$(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
fi

# intercept_tls_get_addr=0: see scripts/sanitize.sh (the leak check's tracer crashes at random).
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizers/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8

FAILED="$BUILD_DIR/failed"
rm -f "$FAILED"

run_one() {
    name=$1
    corpus="$BUILD_DIR/corpus/$name"
    crashes="$BUILD_DIR/crashes/$name"
    mkdir -p "$corpus" "$crashes"
    dict=""
    [ -f "tests/fuzz/dict/$name.dict" ] && dict="-dict=tests/fuzz/dict/$name.dict"
    # shellcheck disable=SC2086
    if ! "$BUILD_DIR/tests/fuzz/$name" "$corpus" "tests/fuzz/corpus/$name" $dict \
        -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=3072 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$crashes/" \
        >"$BUILD_DIR/$name.log" 2>&1; then
        echo "$name: stopped with a finding, see $BUILD_DIR/$name.log"
        grep -E "ERROR|Broken rule|SUMMARY" "$BUILD_DIR/$name.log" | head -5 | sed "s/^/$name: /"
        echo "$name" >>"$FAILED"
    fi
    grep -E "^#[0-9]+ +DONE|stat::number_of_executed_units|cov:" "$BUILD_DIR/$name.log" | tail -2 \
        | sed "s/^/$name: /"
}

running=0
for name in $HARNESSES; do
    run_one "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$JOBS" ]; then
        wait
        running=0
    fi
done
wait

if [ -f "$FAILED" ]; then
    echo "Findings in: $(sort "$FAILED" | tr '\n' ' ')"
    exit 1
fi
