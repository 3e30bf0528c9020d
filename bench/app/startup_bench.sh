#!/usr/bin/env bash
# Time from process start to the first frame: ovra-app against a minimal Qt
# Quick Controls window, offscreen, N runs each (after one warm-up run each),
# medians and their ratio. With RECORDS, the app starts on a stored history
# of that many records. Usage: startup_bench.sh BUILD_DIR [N] [RECORDS]
set -euo pipefail
build="${1:?usage: startup_bench.sh BUILD_DIR [N] [RECORDS]}"
runs="${2:-15}"
records="${3:-0}"
app="$build/src/app/ovra-app"
minimal="$build/bench/app/bench_minimal_window"

# The app's preferences and data go to a throw-away home.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
export XDG_RUNTIME_DIR="$home/runtime" QT_LOGGING_RULES="ovra.startup.info=true"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
[ "$records" -eq 0 ] || "$build/bench/history/bench_fill_history" "$records"

# One run: prints milliseconds from launch to the first frame.
measure() {
  local start end
  start=$(date +%s%6N)
  end=$("$@" 2>&1 | sed -n 's/.*first frame at \([0-9]*\).*/\1/p' | head -n1)
  [ -n "$end" ] || { echo "no first frame reported by $1" >&2; exit 1; }
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f\n", (e - s) / 1000 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "$app" --screenshot "$home/shot.png" >/dev/null
measure "$minimal" >/dev/null
app_times=() minimal_times=()
for ((i = 0; i < runs; i++)); do
  # Alternate, so both see the same machine load.
  app_times+=("$(measure "$app" --screenshot "$home/shot.png")")
  minimal_times+=("$(measure "$minimal")")
done
app_median=$(printf '%s\n' "${app_times[@]}" | median)
minimal_median=$(printf '%s\n' "${minimal_times[@]}" | median)
echo "runs: $runs each, stored history: $records records"
echo "ovra-app       first frame, median: $app_median ms   (${app_times[*]})"
echo "minimal window first frame, median: $minimal_median ms   (${minimal_times[*]})"
awk -v a="$app_median" -v m="$minimal_median" 'BEGIN { printf "ratio app/minimal: %.2f (target <= 1.30)\n", a / m }'
