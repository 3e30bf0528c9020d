#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it; arguments go to the app.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${OVRA_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build"
if [ -x "$build/src/app/ovra-app" ]; then
  exec "$build/src/app/ovra-app" "$@"
fi
echo "The app is not built yet; the engine and its command line are: $build/src/cli/ovra-percent" >&2
