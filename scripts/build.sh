#!/bin/sh
# Configures and builds the project in build/ (or the folder in GLIMORA_BUILD_DIR).
# Extra arguments go to CMake's configure step, for example -DGLIMORA_SANITIZE=address.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${GLIMORA_BUILD_DIR:-build}
JOBS=${GLIMORA_JOBS:-$(nproc)}

if [ ! -f "$BUILD_DIR/build.ninja" ] || [ $# -gt 0 ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja "$@"
fi
cmake --build "$BUILD_DIR" -j "$JOBS"
