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
# GLIMORA_CI_TIDY=1 removes each build folder this run made as soon as its stage has passed, so
# that a clean clone needs room for one build at a time; a failing stage keeps its folder.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

# Prints "made" when the folder does not exist yet, so that tidy removes only what this run made.
fresh() { if [ -e "$1" ]; then echo kept; else echo made; fi; }
tidy() {
    if [ -n "${GLIMORA_CI_TIDY:-}" ] && [ "$2" = made ]; then
        rm -rf "$1"
    fi
}

BUILD_DIR=${GLIMORA_BUILD_DIR:-build}
plain=$(fresh "$BUILD_DIR")
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja
fi
cmake --build "$BUILD_DIR" -j "${GLIMORA_JOBS:-$(nproc)}"
(cd "$BUILD_DIR" &&
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${GLIMORA_JOBS:-$(nproc)}" "$@")
tidy "$BUILD_DIR" "$plain"
if [ -n "${GLIMORA_CI_FUZZ:-}" ]; then
    fuzz_dir=${GLIMORA_FUZZ_BUILD_DIR:-build-fuzz}
    fuzz=$(fresh "$fuzz_dir")
    GLIMORA_FUZZ_TARGETS=glimora GLIMORA_FUZZ_STRICT=1 \
        GLIMORA_JOBS="${GLIMORA_JOBS:-$(nproc)}" ./scripts/fuzz.sh "$GLIMORA_CI_FUZZ"
    tidy "$fuzz_dir" "$fuzz"
fi
for kind in ${GLIMORA_CI_SANITIZE:-}; do
    # The folders scripts/sanitize.sh builds in.
    case $kind in
    address) sanitize_dir=build-asan ;;
    *) sanitize_dir=build-tsan ;;
    esac
    sanitized=$(fresh "$sanitize_dir")
    ./scripts/sanitize.sh "$kind" "$@"
    tidy "$sanitize_dir" "$sanitized"
done
