#!/bin/sh
# Installs the Debian packages that building, running and testing need.
# Only missing packages are installed; nothing happens when all are present.
# CUPS with its PDF printer lets the printing test print (scripts/pdf-printer.sh starts it).
# Fonts: DejaVu covers the Latin, Greek, Cyrillic and Arabic languages the program offers,
# WenQuanYi Micro Hei the Chinese, Japanese and Korean ones.
# Qt's own catalogues translate the standard dialogs and buttons into the program's languages.
# valgrind and time measure the start (scripts/startcost.sh).
set -eu

PACKAGES="
cmake
ninja-build
g++
pkg-config
ccache
clang-format
clang-14
libclang-rt-14-dev
qtbase5-dev
qtbase5-dev-tools
qtbase5-private-dev
qttools5-dev
qttools5-dev-tools
qttranslations5-l10n
libqt5svg5-dev
libqt5websockets5-dev
libqt5serialport5-dev
qtdeclarative5-dev
qt5keychain-dev
libmp3lame-dev
libsoundtouch-dev
libalglib-dev
libftdi1-dev
zlib1g-dev
libavcodec-dev
libavformat-dev
libswscale-dev
libavutil-dev
libbenchmark-dev
valgrind
time
socat
xvfb
xauth
x11-apps
imagemagick
poppler-utils
cups
printer-driver-cups-pdf
fonts-dejavu-core
fonts-wqy-microhei
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" != "0" ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
