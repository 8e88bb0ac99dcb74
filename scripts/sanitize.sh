#!/bin/sh
# Builds the project with a sanitizer in a folder of its own and runs every test under it.
#
#   ./scripts/sanitize.sh address [ctest arguments]   # AddressSanitizer, LeakSanitizer and
#                                                     # UndefinedBehaviorSanitizer, build-asan/
#   ./scripts/sanitize.sh thread [ctest arguments]    # ThreadSanitizer, build-tsan/
#
# Any report fails the test it comes from: undefined behaviour and memory errors end the
# program at once, ThreadSanitizer lets it finish and then exits with 66. The suppressions in
# tests/sanitizers/ hide only reports inside Qt and the system libraries, which are not
# instrumented. GLIMORA_JOBS sets the build's and the tests' parallelism (default: the cores).
set -eu
cd "$(dirname "$0")/.."
SUPPRESSIONS=$PWD/tests/sanitizers

kind=${1:-}
case $kind in
address) BUILD_DIR=build-asan ;;
thread) BUILD_DIR=build-tsan ;;
*)
    echo "usage: $0 address|thread [ctest arguments]" >&2
    exit 2
    ;;
esac
shift
JOBS=${GLIMORA_JOBS:-$(nproc)}

# Line tables (-g1) keep the reports' stacks readable at a fraction of full debug info.
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DGLIMORA_SANITIZE="$kind" \
        -DGLIMORA_BUILD_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
fi
cmake --build "$BUILD_DIR" -j "$JOBS"

# intercept_tls_get_addr=0: the runtime of GCC 12 (and clang up to 16) takes a thread's dynamic
# TLS block for one of a pre-2.25 glibc whenever malloc happens to place it at a certain offset
# in its page, and the leak check at exit then crashes in its tracer ("Tracer caught signal 11")
# before it reports anything: a test that passed fails at random.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$SUPPRESSIONS/lsan.supp:print_suppressions=0"
export TSAN_OPTIONS="suppressions=$SUPPRESSIONS/tsan.supp:print_suppressions=0:halt_on_error=0:exitcode=66:second_deadlock_stack=1"

cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS" "$@"
