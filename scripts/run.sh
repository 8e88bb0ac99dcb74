#!/bin/sh
# Installs what is missing, builds and starts the application. Arguments go to the program
# (for example -d for debug mode, or a session document to open).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
GLIMORA_TARGET=glimora
BUILD_DIR=${GLIMORA_BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja
fi
cmake --build "$BUILD_DIR" -j "${GLIMORA_JOBS:-$(nproc)}" --target "$GLIMORA_TARGET"
exec "$BUILD_DIR/glimora" "$@"
