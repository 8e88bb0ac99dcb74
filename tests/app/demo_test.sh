#!/bin/sh
# The demo end to end, headless: scripts/demo.sh starts the fake service on a free port, gives
# the program a data folder of its own pointing at the fake and the camera emulator, prints the
# login, and stops the fake when the program ends. The program here is the demo login driver,
# which logs in with that login through the real login and main windows.
# Usage: demo_test.sh <source folder> <build folder> <driver>
set -eu
SOURCE=$1
BUILD=$2
DRIVER=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() {
    echo "$output"
    echo "FAIL: $*"
    exit 1
}

status=0
output=$(GLIMORA_DEMO_DATA="$data" QT_QPA_PLATFORM=offscreen \
    "$SOURCE/scripts/demo.sh" "$BUILD" "$DRIVER" demo demo 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "the demo ended with $status"
echo "$output" | grep -q 'log in as "demo" with the password "demo"' ||
    fail "the demo does not print the login the driver used"
address=$(echo "$output" | sed -n 's/^Demo: the fake service runs at \(http:[^ ]*\) .*/\1/p')
[ -n "$address" ] || fail "the demo does not print the fake service's address"
echo "$output" | grep -q "^Logged in at $address: [1-9][0-9]* cards, camera " ||
    fail "the driver did not log in at $address"
grep -q "^hardware=Emulator$" "$data/Serantis/glimora/config.ini" ||
    fail "the demo's settings do not choose the emulator"
grep -q "user_getInfo login=demo" "$data/fakeservice.log" || fail "the fake saw no login"
! kill -0 "$(cat "$data/fakeservice.pid")" 2>/dev/null || fail "the fake service still runs"
echo "$output"
echo "PASS: the demo logged in at $address and stopped its fake service"
