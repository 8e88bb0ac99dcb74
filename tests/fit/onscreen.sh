#!/bin/sh
# Runs the program on a private virtual screen, of 1280 x 720 pixels unless GLIMORA_FIT_SCREEN
# names another size ("1024x600"), at 96 dots per inch unless GLIMORA_FIT_DPI names another
# resolution (the program scales its windows to it): Xvfb picks a free display and tells it,
# so that any number of runs can share the machine.
set -eu
fd_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${GLIMORA_FIT_SCREEN:-1280x720}x24" -dpi "${GLIMORA_FIT_DPI:-96}" \
    -nolisten tcp 3>"$fd_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$fd_file"' EXIT INT TERM
tries=0
while [ ! -s "$fd_file" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=:$(head -n 1 "$fd_file")
export DISPLAY
QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORM
"$@"
