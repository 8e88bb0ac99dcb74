#!/bin/sh
# Formats the project's C++ sources with clang-format, or with --check only reports the files
# that differ from the format (exit status 1).
set -eu
cd "$(dirname "$0")/.."

CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
if ! command -v "$CLANG_FORMAT" >/dev/null 2>&1; then
    echo "clang-format not found" >&2
    exit 1
fi

files=$(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | while read -r f; do
    [ -f "$f" ] && echo "$f"
done)

if [ "${1:-}" = "--check" ]; then
    bad=0
    for f in $files; do
        if ! "$CLANG_FORMAT" --style=file "$f" | cmp -s - "$f"; then
            echo "needs formatting: $f"
            bad=1
        fi
    done
    exit $bad
fi

for f in $files; do
    "$CLANG_FORMAT" --style=file -i "$f"
done
