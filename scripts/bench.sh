#!/bin/sh
# Builds (optimised) and runs the benchmarks; arguments go to each benchmark program, for
# example --benchmark_filter=Spectrum.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD_DIR=${GLIMORA_BENCH_DIR:-build-bench}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLIMORA_BUILD_TESTS=OFF
fi
cmake --build "$BUILD_DIR" -j "${GLIMORA_JOBS:-$(nproc)}" --target benchmarks
for b in "$BUILD_DIR"/benchmarks/*/bm_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    QT_QPA_PLATFORM=offscreen "$b" "$@"
done
