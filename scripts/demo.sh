#!/bin/sh
# Runs the program against the stand-alone fake service, for trying every data flow without the
# real service: starts the fake on a free port, gives the program a data folder of its own whose
# settings point at the fake and the camera emulator, prints the login to use and stops the
# fake when the program ends. ./scripts/run.sh --demo builds both and calls this script.
# GLIMORA_DEMO_DATA names the data folder (default <build folder>/demo); it is kept between runs,
# the fake's cards, sessions and documents with it (its state file): remove the folder to start
# afresh.
# Usage: demo.sh <build folder> <program> [arguments of the program...]
set -eu
[ $# -ge 2 ] || {
    echo "Usage: $0 <build folder> <program> [arguments...]" >&2
    exit 2
}
BUILD_DIR=$1
PROGRAM=$2
shift 2
FAKE="$BUILD_DIR/tests/fakeservice/glimora-fakeservice"
DATA=${GLIMORA_DEMO_DATA:-$BUILD_DIR/demo}
LOGIN=demo
PASSWORD=demo

[ -x "$FAKE" ] || {
    echo "demo: $FAKE is missing: build the target glimora-fakeservice" >&2
    exit 1
}
mkdir -p "$DATA/tmp"
DATA=$(cd "$DATA" && pwd)
LOG="$DATA/fakeservice.log"
STATE="$DATA/fakeservice-state.json"

# The log is there before the fake starts writing it, in the background.
: >"$LOG"
"$FAKE" --port 0 --login "$LOGIN" --password "$PASSWORD" --state "$STATE" >>"$LOG" 2>&1 &
fake=$!
echo "$fake" >"$DATA/fakeservice.pid"
# shellcheck disable=SC2317 # called by the trap
stop_fake() {
    kill "$fake" 2>/dev/null || true
    wait "$fake" 2>/dev/null || true
}
trap stop_fake EXIT
trap 'exit 130' INT TERM

# The fake tells its address once it listens.
address=""
tries=0
while [ -z "$address" ]; do
    address=$(sed -n 's/^Fake service at \(http:[^ ]*\).*/\1/p' "$LOG")
    [ -n "$address" ] && break
    if ! kill -0 "$fake" 2>/dev/null; then
        cat "$LOG" >&2
        echo "demo: the fake service ended at its start" >&2
        exit 1
    fi
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ]; then
        echo "demo: the fake service does not say where it listens (see $LOG)" >&2
        exit 1
    fi
    sleep 0.1
done

# Sets key=value in the [section] of an INI file, adding what is missing; keeps the rest.
set_ini() {
    touch "$1"
    awk -v section="[$2]" -v key="$3" -v value="$4" '
        /^\[/ {
            if (inside && !done) { print key "=" value; done = 1 }
            inside = ($0 == section)
        }
        inside && index($0, key "=") == 1 {
            if (!done) { print key "=" value; done = 1 }
            next
        }
        { print }
        END {
            if (!done) {
                if (!inside) { print ""; print section }
                print key "=" value
            }
        }' "$1" >"$1.new"
    mv "$1.new" "$1"
}
CONFIG="$DATA/Serantis/glimora/config.ini"
mkdir -p "$(dirname "$CONFIG")"
set_ini "$CONFIG" deployment servicehost "$address"
set_ini "$CONFIG" device hardware Emulator

echo "Demo: the fake service runs at $address (its requests: $LOG)."
echo "Demo: log in as \"$LOGIN\" with the password \"$PASSWORD\"; the camera is the emulator."
echo "Demo: a second account to send sessions to: \"colleague\", password \"colleague\"."
echo "Demo: the program keeps its files in $DATA/Serantis/glimora, the fake service in $STATE;"
echo "Demo: both stay for the next demo (remove $DATA to start afresh)."
# The data folder and a temporary folder of its own keep the demo apart from a program that
# runs already with the user's own files.
status=0
XDG_DATA_HOME="$DATA" TMPDIR="$DATA/tmp" "$PROGRAM" "$@" || status=$?
exit "$status"
