#!/bin/sh
# Makes a PDF printer ready for printing, for the printing test and for trying printing by
# hand: starts the CUPS scheduler when it does not run (a container has no init system to start
# it) and adds the queue (default GlimoraPDF) whose jobs become PDF files in
# /var/spool/cups-pdf/<queue>/<user>. Only what is missing is done; that needs root (or sudo).
# Prints the folder of the PDF files; ends with 2 and says why when no printer can be had.
# Usage: pdf-printer.sh [queue]
set -eu
export LC_ALL=C
QUEUE=${1:-GlimoraPDF}
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

fail() {
    echo "pdf-printer: $*" >&2
    exit 2
}

for tool in cupsd lpadmin lpstat cupsenable cupsaccept; do
    command -v "$tool" >/dev/null 2>&1 || [ -x "/usr/sbin/$tool" ] ||
        fail "$tool is missing: run scripts/install-deps.sh (packages cups, printer-driver-cups-pdf)"
done
[ -f "$PPD" ] || fail "$PPD is missing: run scripts/install-deps.sh (package printer-driver-cups-pdf)"
PATH=$PATH:/usr/sbin

SUDO=""
if [ "$(id -u)" != "0" ]; then
    SUDO="sudo -n"
fi

# Tests running side by side set the printer up one at a time.
if command -v flock >/dev/null 2>&1; then
    exec 9>"${TMPDIR:-/tmp}/glimora-pdf-printer.lock"
    flock -w 120 9 || fail "another setup of the printer does not end"
fi

running() {
    lpstat -r 2>/dev/null | grep -q "scheduler is running"
}

if ! running; then
    $SUDO cupsd || fail "can't start the CUPS scheduler (cupsd)"
    tries=0
    until running; do
        tries=$((tries + 1))
        [ "$tries" -le 300 ] || fail "the CUPS scheduler started but does not answer"
        sleep 0.1
    done
fi

if ! lpstat -p "$QUEUE" >/dev/null 2>&1; then
    # The backend reads the queue's own settings from cups-pdf-<queue>.conf.
    # shellcheck disable=SC2016 # ${USER} is for the backend to fill in.
    printf 'Out /var/spool/cups-pdf/%s/${USER}\nAnonDirName /var/spool/cups-pdf/%s/ANONYMOUS\n' \
        "$QUEUE" "$QUEUE" | $SUDO tee "/etc/cups/cups-pdf-$QUEUE.conf" >/dev/null ||
        fail "can't write /etc/cups/cups-pdf-$QUEUE.conf"
    # Pages reach the backend as PostScript; made with Cairo they keep their text (as fonts,
    # not shapes), so the PDF files can be searched and their text copied.
    $SUDO lpadmin -p "$QUEUE" -E -v "cups-pdf:/$QUEUE" -P "$PPD" \
        -o pdftops-renderer-default=pdftocairo 2>/dev/null ||
        fail "can't add the printer $QUEUE (lpadmin)"
fi
# A queue stops after a failed job: take jobs and print again.
$SUDO cupsenable "$QUEUE" 2>/dev/null || true
$SUDO cupsaccept "$QUEUE" 2>/dev/null || true
lpstat -p "$QUEUE" 2>/dev/null | grep -q "enabled" || fail "the printer $QUEUE does not take jobs"
echo "/var/spool/cups-pdf/$QUEUE/$(id -un)"
