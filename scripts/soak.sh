#!/usr/bin/env bash
# The history's kill test at length: a writer process is killed 1,000 times
# (or N) at random moments, and after each kill the next start must read the
# history whole, holding every change the writer reported done. The test
# run keeps a short version of it. Usage: soak.sh [N]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${OVRA_BUILD_DIR:-$root/build}"
cmake --build "$build" --target tst_historycrashsafety history_store_helper
# A thousand kills outlast QtTest's five minutes per test function.
QTEST_FUNCTION_TIMEOUT=14400000 OVRA_HISTORY_KILLS="${1:-1000}" "$build/tests/history/tst_historycrashsafety"
