#!/bin/sh
# Configures and builds the suite into build/ (warnings are errors, as in CI).
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHYRION_WERROR=ON
cmake --build build -j"$(nproc)"
