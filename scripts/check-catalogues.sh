#!/bin/sh
# Fails when the code holds a text that the translation catalogues do not translate yet: it
# runs lupdate over the sources into a copy of one catalogue and looks for new, unfinished
# messages. Usage: check-catalogues.sh <lupdate> <catalogue.ts> <source folders...>
# (run from the source folder). The fix is "ninja lupdate", then translating every catalogue.
set -eu
LUPDATE=$1
CATALOGUE=$2
shift 2
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
cp "$CATALOGUE" "$TMP/check.ts"
"$LUPDATE" -silent -locations none -I . -extensions cpp,h,ui "$@" -ts "$TMP/check.ts"
# lupdate marks the messages it adds as unfinished; the catalogue itself has none.
MISSING=$(grep -c 'type="unfinished"' "$TMP/check.ts" || true)
if [ "$MISSING" -gt 0 ]; then
    grep -B3 'type="unfinished"' "$TMP/check.ts" | sed -n 's|.*<source>\(.*\)</source>.*|not translated: \1|p' | head -30
    echo "$MISSING texts are not in the catalogues; run \"ninja lupdate\" and translate them"
    exit 1
fi
