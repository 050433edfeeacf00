#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package (quvolo_<version>_<arch>.deb)
# in the build folder; install it with: sudo apt install ./build/quvolo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh "$@"
build_dir=${QUVOLO_BUILD_DIR:-build}
(cd "$build_dir" && cpack -G DEB)
ls "$build_dir"/quvolo_*.deb
