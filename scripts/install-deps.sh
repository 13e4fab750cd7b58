#!/bin/sh
# Installs the Debian 12 packages the suite needs to build, run and test, when any is missing.
set -eu
PACKAGES="g++ make cmake pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgtest-dev
          libgmock-dev libbenchmark-dev clang-format xvfb xauth python3 locales ngircd openssl
          poppler-utils desktop-file-utils"
missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if [ -n "$missing" ]; then
    echo "Εγκατάσταση πακέτων:$missing"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi

# The Greek locale: the programs follow it, and the tests check that the suite's numbers do not
# depend on the machine's locale.
if ! locale -a 2>/dev/null | grep -qi '^el_GR\.utf-\?8$'; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    if command -v localedef >/dev/null 2>&1; then
        $SUDO localedef -i el_GR -f UTF-8 el_GR.UTF-8 || echo "Δεν μπόρεσα να φτιάξω το el_GR.UTF-8"
    fi
fi
