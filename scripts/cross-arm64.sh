#!/usr/bin/env bash
# Cross-builds the app and ovra-percent for arm64 (Debian-based phones), runs
# them here under qemu and makes ovra-percent_<version>_arm64.deb; prints its
# path last. Installs what is missing first (as root, or with sudo).
#
#   scripts/cross-arm64.sh [--compare NATIVE_BUILD] [--tests]
#
# --compare: the command line's output on scripts/cross-problems.txt and the
#   app's 360x720 picture must equal those of the native build in NATIVE_BUILD.
# --tests: also builds the tests and runs, under qemu, those that start no
#   other process (label child-process).
# The build goes to build-arm64/ (OVRA_ARM64_BUILD_DIR to choose another).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${OVRA_ARM64_BUILD_DIR:-$root/build-arm64}"
native=""
tests=false
while [ $# -gt 0 ]; do
  case "$1" in
    --compare) native="$(cd "$2" && pwd)"; shift 2 ;;
    --tests) tests=true; shift ;;
    *) echo "usage: $0 [--compare NATIVE_BUILD] [--tests]" >&2; exit 2 ;;
  esac
done

seconds() { date +%s; }
started=$(seconds)
figures=()
figure() { figures+=("$1: $(( $(seconds) - $2 )) s"); }

# --- What the cross build and the emulated runs need --------------------------
step=$(seconds)
"$root/scripts/setup.sh"
arm64_packages=(
  qt6-base-dev qt6-declarative-dev qt6-svg-dev qt6-tools-dev
  libsqlite3-dev libharfbuzz-dev libgmp-dev libgl-dev libvulkan-dev
  # What the programs load at run time (cmake/Packaging.cmake), for the runs here.
  qt6-qpa-plugins qt6-wayland libqt6sql6-sqlite
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qt-labs-folderlistmodel qml6-module-qttest
)
packages=(crossbuild-essential-arm64 qemu-user-static "${arm64_packages[@]/%/:arm64}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  # Adding the architecture makes apt bring the host's base packages to the
  # mirror's version too, as their arm64 twins must match them.
  dpkg --print-foreign-architectures | grep -qx arm64 || "${sudo_cmd[@]}" dpkg --add-architecture arm64
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
figure "install" "$step"

# --- Configure and build -------------------------------------------------------
step=$(seconds)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DOVRA_BUILD_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
targets=(ovra-app ovra-percent ovra_desktop_files)
$tests && targets=(all)
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
figure "build" "$step"

# --- Smoke runs under the emulator ---------------------------------------------
step=$(seconds)
qemu=(qemu-aarch64-static)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_CACHE_HOME="$work/home/cache" XDG_RUNTIME_DIR="$work/runtime" LANGUAGE=en
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"

# The command line on every problem of the table: output and exit status.
solve_all() { # PROGRAM...
  local line args status
  while IFS= read -r line; do
    [[ -z "$line" || "$line" == \#* ]] && continue
    IFS='|' read -ra args <<< "$line|"
    printf '$ %s\n' "$line"
    status=0
    "$@" "${args[@]}" 2>&1 || status=$?
    printf '[exit %d]\n' "$status"
  done < "$root/scripts/cross-problems.txt"
}
solve_all "${qemu[@]}" "$build/src/cli/ovra-percent" > "$work/cli-arm64.txt"
grep -q '^Step 4    Result	\\text{whole} = 80$' "$work/cli-arm64.txt"

# The app's pictures of a phone upright: the first start, and the input page
# once the introduction is done. Each run starts from its own preferences.
pages=(first-start input)
screenshot() { # PAGE PICTURE PROGRAM...
  local page="$1" picture="$2"; shift 2
  rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" && mkdir -p "$XDG_CONFIG_HOME/Ovra"
  [ "$page" = input ] && printf '[General]\nisOnboardingFinished=true\nisDsgvoAccepted=true\n' \
    > "$XDG_CONFIG_HOME/Ovra/OvraPercent.conf"
  QT_QPA_PLATFORM=offscreen "$@" -qwindowgeometry 360x720 --appearance light --screenshot "$picture" \
    2>"$work/app.log" || { cat "$work/app.log" >&2; return 1; }
}
for page in "${pages[@]}"; do
  screenshot "$page" "$work/$page-arm64.png" "${qemu[@]}" "$build/src/app/ovra-app"
  file "$work/$page-arm64.png" | grep -q 'PNG image data, 360 x 720'
done

if [ -n "$native" ]; then
  solve_all "$native/src/cli/ovra-percent" > "$work/cli-native.txt"
  diff -u "$work/cli-native.txt" "$work/cli-arm64.txt"
  echo "command line: $(grep -c '^\$ ' "$work/cli-arm64.txt") runs, output identical to $native"
  # Both builds draw with the same fonts and Qt's software rasteriser; a text
  # cursor caught in another phase of its blink differs by up to 2x24 pixels,
  # so at most 100 differing pixels are allowed.
  for page in "${pages[@]}"; do
    screenshot "$page" "$work/$page-native.png" "$native/src/app/ovra-app"
    differing=$(python3 "$root/scripts/compare-pictures.py" "$work/$page-native.png" "$work/$page-arm64.png")
    echo "app picture 360x720, $page: $differing pixels differ from $native"
    [ "$differing" -le 100 ]
  done
fi
figure "smoke runs" "$step"

if $tests; then
  step=$(seconds)
  # Tests that start another process cannot run under qemu-user: see their label.
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -LE child-process
  figure "tests under qemu" "$step"
fi

# --- The package -----------------------------------------------------------------
step=$(seconds)
# dpkg-shlibdeps looks up the arm64 libraries' packages for the target's architecture.
(cd "$build" && DEB_HOST_ARCH=arm64 cpack -G DEB >/dev/null)
deb=$(ls "$build"/ovra-percent_*_arm64.deb)
dpkg-deb -f "$deb" Architecture | grep -qx arm64
figure "package" "$step"

printf '%s\n' "${figures[@]}" "total: $(( $(seconds) - started )) s"
echo "$deb"
