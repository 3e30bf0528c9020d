#!/usr/bin/env bash
# Builds the Debian package of the app and ovra-percent (Release, stripped)
# and prints its path. Install it with: sudo apt install ./ovra-percent_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${OVRA_PACKAGE_BUILD_DIR:-$root/build-package}"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVRA_BUILD_BENCHMARKS=OFF
# Only what the package holds; the tests are not needed for it.
cmake --build "$build" --target ovra-app ovra-percent ovra_desktop_files
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/ovra-percent_*.deb
