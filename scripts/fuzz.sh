#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in a folder of their own (build-fuzz, or
# OVRA_FUZZ_DIR) and runs them all at once for SECONDS (default 60), each
# starting from its seeds (fuzz/corpus/TARGET) and, for text formats, its
# dictionary (fuzz/dict/TARGET.dict). Prints each target's runs and coverage;
# fails on any finding, whose input is kept under the folder's
# findings/TARGET/. New inputs a run finds go to the folder's corpus/TARGET,
# which the next run starts from too; the seeds are only read.
set -euo pipefail
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [SECONDS]" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${OVRA_FUZZ_DIR:-$root/build-fuzz}"
"$root/scripts/setup.sh"

targets=(
  fuzz/input/fuzz_input_manager
  fuzz/mathtype/fuzz_mathtype
  fuzz/preferences/fuzz_legacy_preferences
  fuzz/preferences/fuzz_preferences_file
  fuzz/remote/fuzz_remote_config
  fuzz/history/fuzz_history_page_scan
  fuzz/history/fuzz_history_file
)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DOVRA_BUILD_FUZZERS=ON -DOVRA_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fno-omit-frame-pointer" "${launcher[@]}" >/dev/null
cmake --build "$build" --target "${targets[@]##*/}"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize-leaks.supp:print_suppressions=0"

echo "== fuzzing ${#targets[@]} targets at once for $seconds s (logs in $build/logs/)"
pids=()
for target in "${targets[@]}"; do
  name="${target##*/}"
  mkdir -p "$build/corpus/$name" "$build/findings/$name" "$build/logs"
  options=(-max_total_time="$seconds" -timeout=20 -print_final_stats=1
           -artifact_prefix="$build/findings/$name/")
  [ -f "$root/fuzz/dict/$name.dict" ] && options+=(-dict="$root/fuzz/dict/$name.dict")
  "$build/$target" "${options[@]}" "$build/corpus/$name" "$root/fuzz/corpus/$name" \
    >"$build/logs/$name.log" 2>&1 &
  pids+=($!)
done

failed=()
for i in "${!targets[@]}"; do
  name="${targets[$i]##*/}"
  log="$build/logs/$name.log"
  status=0
  wait "${pids[$i]}" || status=$?
  # A run that stopped early may have printed neither.
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)"
  coverage="$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n1 || true)"
  printf '%-26s runs %-11s %s\n' "$name" "${runs:-?}" "${coverage:-cov: ?}"
  if [ "$status" -ne 0 ]; then
    failed+=("$name")
    grep -m1 -A3 'ERROR:\|runtime error\|deadly signal' "$log" >&2 || tail -n 20 "$log" >&2
    grep 'Test unit written to' "$log" >&2 || true
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "findings in: ${failed[*]}" >&2
  exit 1
fi
