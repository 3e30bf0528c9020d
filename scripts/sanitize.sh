#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in a
# folder of its own (build-sanitize, or OVRA_SANITIZE_DIR) and runs the whole
# test suite there. Any finding fails the test that met it. Not part of
# scripts/test.sh: the build takes a while.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${OVRA_SANITIZE_DIR:-$root/build-sanitize}"
"$root/scripts/setup.sh"

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOVRA_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
cmake --build "$build"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# Debian's Qt is built without frame pointers: only the slow unwinder sees the
# Qt frames that the leak suppressions name.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize-leaks.supp:print_suppressions=0:fast_unwind_on_malloc=0"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
