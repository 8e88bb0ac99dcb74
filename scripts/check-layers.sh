#!/bin/sh
# Fails when a product file includes a header of a layer it does not link (a higher layer,
# or widgets and services reaching each other). Reads the layer map that CMake writes into
# the build folder (build/layers.map): "layer <layer> <layers it links>" and
# "file <path> <layer>" lines. Usage: check-layers.sh [layers.map] [source folder]
set -eu
MAP=${1:-build/layers.map}
ROOT=${2:-$(cd "$(dirname "$0")/.." && pwd)}
[ -f "$MAP" ] || { echo "check-layers: no layer map $MAP (configure the build first)" >&2; exit 2; }

awk -v root="$ROOT" '
$1 == "layer" {
    allowed[$2 " " $2] = 1
    for (i = 3; i <= NF; ++i)
        allowed[$2 " " $i] = 1
    next
}
$1 == "file" { layer_of[$2] = $3; files[++n] = $2; next }
END {
    bad = 0
    offenders = 0
    for (k = 1; k <= n; ++k) {
        path = files[k]
        own = layer_of[path]
        file = root "/" path
        line = 0
        hit = 0
        while ((getline text < file) > 0) {
            ++line
            if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/)
                continue
            inc = text
            sub(/^[^"]*"/, "", inc)
            sub(/".*$/, "", inc)
            if (!(inc in layer_of))
                continue
            if (!((own " " layer_of[inc]) in allowed)) {
                printf "%s:%d: the %s layer includes %s of the %s layer\n", path, line, own, inc, layer_of[inc]
                ++bad
                hit = 1
            }
        }
        close(file)
        offenders += hit
    }
    printf "check-layers: %d files checked, %d include a layer they do not link (%d includes)\n", n, offenders, bad
    exit bad > 0 ? 1 : 0
}' "$MAP"
