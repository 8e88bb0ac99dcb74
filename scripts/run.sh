#!/bin/sh
# Installs what is missing, builds and starts the application. Arguments go to the program.
# With --demo first, the program runs against the fake service and the camera emulator, with a
# data folder of its own (scripts/demo.sh).
set -eu
demo=""
if [ "${1:-}" = "--demo" ]; then
    demo=1
    shift
fi
# Relative paths among the arguments name files of the caller's folder, not the repository's.
caller=$(pwd)
count=$#
while [ "$count" -gt 0 ]; do
    arg=$1
    shift
    case $arg in
    -* | /*) ;;
    *) arg="$caller/$arg" ;;
    esac
    set -- "$@" "$arg"
    count=$((count - 1))
done
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
GLIMORA_TARGET=glimora
BUILD_DIR=${GLIMORA_BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja
fi
if [ -n "$demo" ]; then
    cmake --build "$BUILD_DIR" -j "${GLIMORA_JOBS:-$(nproc)}" --target "$GLIMORA_TARGET" \
        glimora-fakeservice
    exec ./scripts/demo.sh "$BUILD_DIR" "$BUILD_DIR/glimora" "$@"
fi
cmake --build "$BUILD_DIR" -j "${GLIMORA_JOBS:-$(nproc)}" --target "$GLIMORA_TARGET"
exec "$BUILD_DIR/glimora" "$@"
