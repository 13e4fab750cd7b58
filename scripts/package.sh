#!/bin/sh
# Builds the Debian package build-package/zephyrion_<version>_<arch>.deb (a Release build
# installed under /usr) and checks it with lintian, which must report no error.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
missing=""
for p in dpkg-dev lintian desktop-file-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DZEPHYRION_TESTS=OFF -DZEPHYRION_BENCHMARKS=OFF $launcher
cmake --build build-package -j"$(nproc)"
rm -f build-package/zephyrion_*.deb
(cd build-package && cpack -G DEB)
deb=$(ls build-package/zephyrion_*.deb)
lintian --fail-on error "$deb"
echo "$deb"
