#!/usr/bin/env bash
# Start-up of ovra-app against a minimal Qt Quick Controls window, offscreen,
# N runs each (after one warm-up run each), alternating so that both see the
# same machine load. Reports the medians and their ratios of
#   - the time from process start to the first frame (also as the median of
#     the ratios of each app run to the minimal run after it), and
#   - the peak memory (maximum resident set size, from the OS through
#     /usr/bin/time) of a start that draws the window into a PNG and exits.
# With RECORDS, the app starts on a stored history of that many records.
# Usage: startup_bench.sh BUILD_DIR [N] [RECORDS]
set -euo pipefail
build="${1:?usage: startup_bench.sh BUILD_DIR [N] [RECORDS]}"
runs="${2:-15}"
records="${3:-0}"
app="$build/src/app/ovra-app"
minimal="$build/bench/app/bench_minimal_window"
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

# The app's preferences and data go to a throw-away home.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
export XDG_RUNTIME_DIR="$home/runtime" QT_LOGGING_RULES="ovra.startup.info=true"
# Nothing is fetched: a configuration address in the caller's environment is ignored.
export OVRA_REMOTE_CONFIG_URL=
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A regular start: the first start's onboarding and privacy prompt are behind
# it, and so is the rating prompt, which would otherwise come up on every run
# from the fifth on.
mkdir -p "$home/config/Ovra"
printf '[General]\nisOnboardingFinished=true\nisDsgvoAccepted=true\nisRatingAlreadyDone=true\n' \
  > "$home/config/Ovra/OvraPercent.conf"
[ "$records" -eq 0 ] || "$build/bench/history/bench_fill_history" "$records"

# One run of a program that takes --screenshot: prints "MILLISECONDS KILOBYTES",
# the time from launch to the first frame and the peak resident memory.
measure() {
  local start end peak
  start=$(date +%s%6N)
  end=$(/usr/bin/time -f '%M' -o "$home/peak" "$@" --screenshot "$home/shot.png" 2>&1 \
          | sed -n 's/.*first frame at \([0-9]*\).*/\1/p' | head -n1)
  [ -n "$end" ] || { echo "no first frame reported by $1" >&2; exit 1; }
  peak=$(tail -n1 "$home/peak")
  awk -v s="$start" -v e="$end" -v p="$peak" 'BEGIN { printf "%.1f %d\n", (e - s) / 1000, p }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "$app" >/dev/null
measure "$minimal" >/dev/null
app_times=() app_peaks=() minimal_times=() minimal_peaks=()
for ((i = 0; i < runs; i++)); do
  read -r ms kb < <(measure "$app")
  app_times+=("$ms") app_peaks+=("$kb")
  read -r ms kb < <(measure "$minimal")
  minimal_times+=("$ms") minimal_peaks+=("$kb")
done
app_time=$(printf '%s\n' "${app_times[@]}" | median)
minimal_time=$(printf '%s\n' "${minimal_times[@]}" | median)
app_peak=$(printf '%s\n' "${app_peaks[@]}" | median)
minimal_peak=$(printf '%s\n' "${minimal_peaks[@]}" | median)
echo "runs: $runs each, stored history: $records records"
echo "ovra-app       first frame, median: $app_time ms   (${app_times[*]})"
echo "minimal window first frame, median: $minimal_time ms   (${minimal_times[*]})"
echo "ovra-app       peak memory, median: $app_peak kB   (${app_peaks[*]})"
echo "minimal window peak memory, median: $minimal_peak kB   (${minimal_peaks[*]})"
awk -v a="$app_time" -v m="$minimal_time" 'BEGIN { printf "time ratio app/minimal:   %.2f (target <= 1.20)\n", a / m }'
# Each app run against the minimal run right after it: a slow spell of a
# shared machine slows both, and the ratio of the pair cancels it.
paired_ratio=$(for ((i = 0; i < runs; i++)); do
  awk -v a="${app_times[i]}" -v m="${minimal_times[i]}" 'BEGIN { print a / m }'
done | median)
awk -v r="$paired_ratio" 'BEGIN { printf "time ratio, median of run pairs: %.2f\n", r }'
awk -v a="$app_peak" -v m="$minimal_peak" 'BEGIN { printf "memory ratio app/minimal: %.2f (target <= 1.30)\n", a / m }'
