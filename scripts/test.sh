#!/bin/sh
# Installs what is missing, builds everything and runs every test (headless).
# GLIMORA_BUILD_DIR chooses the build folder (default build); extra arguments go to ctest,
# for example -R tst_appconfig.
# GLIMORA_CI_SANITIZE names sanitizer builds that run the whole suite as well, each in a folder
# of its own after the plain run (scripts/sanitize.sh): "address" (with undefined behaviour and
# leaks) and/or "thread", for example GLIMORA_CI_SANITIZE="address thread".
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD_DIR=${GLIMORA_BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja
fi
cmake --build "$BUILD_DIR" -j "${GLIMORA_JOBS:-$(nproc)}"
(cd "$BUILD_DIR" &&
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${GLIMORA_JOBS:-$(nproc)}" "$@")
for kind in ${GLIMORA_CI_SANITIZE:-}; do
    ./scripts/sanitize.sh "$kind" "$@"
done
