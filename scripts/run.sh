#!/bin/sh
# Installs what is missing, builds and starts the application. Arguments go to the program.
set -eu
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
cmake --build "$BUILD_DIR" -j "${GLIMORA_JOBS:-$(nproc)}" --target "$GLIMORA_TARGET"
exec "$BUILD_DIR/glimora" "$@"
