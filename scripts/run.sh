#!/bin/sh
# Installs what is missing, builds the suite and starts the main program on the demo data.
# The build puts every program and the demo program folder into build/bin.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/build.sh
exec ./build/bin/zephyrion "$@"
