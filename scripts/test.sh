#!/bin/sh
# Installs what is missing, builds everything and runs every test; ends with ctest's summary.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/build.sh
cmake --build build --target format-check
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
