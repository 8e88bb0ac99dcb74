#!/bin/sh
# Installs what is missing, builds everything and runs every test (headless).
# GLIMORA_BUILD_DIR chooses the build folder (default build); extra arguments go to ctest,
# for example -R tst_appconfig.
# GLIMORA_CI_SANITIZE names sanitizer builds that run the whole suite as well, each in a folder
# of its own after the plain run (scripts/sanitize.sh): "address" (with undefined behaviour and
# leaks) and/or "thread", for example GLIMORA_CI_SANITIZE="address thread".
# GLIMORA_CI_FUZZ, a number of seconds, builds the fuzz harnesses with clang and libFuzzer
# (build-fuzz/, with the program, a compiler warning being an error there) after the plain run
# and runs each that long after replaying its corpus (scripts/fuzz.sh); a finding fails.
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
if [ -n "${GLIMORA_CI_FUZZ:-}" ]; then
    GLIMORA_FUZZ_TARGETS=glimora GLIMORA_FUZZ_STRICT=1 \
        GLIMORA_JOBS="${GLIMORA_JOBS:-$(nproc)}" ./scripts/fuzz.sh "$GLIMORA_CI_FUZZ"
fi
for kind in ${GLIMORA_CI_SANITIZE:-}; do
    ./scripts/sanitize.sh "$kind" "$@"
done
