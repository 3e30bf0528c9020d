#!/usr/bin/env bash
# Installs every Debian package the build, the app and the tests need. Safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-svg-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-qpa-plugins
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qtqml-workerscript qml6-module-qttest qml6-module-qtquick-shapes
  qml6-module-qtqml-models qml6-module-qtqml qml6-module-qt-labs-folderlistmodel
  qml6-module-qtwebview qt6-webview-plugins
  libqt6sql6-sqlite libsqlite3-dev
  libharfbuzz-dev libgl-dev libvulkan-dev
  fonts-lmodern fonts-lato fonts-material-design-icons-iconfont
  fonts-cmu fonts-noto-cjk fonts-noto-ui-core
  libbenchmark-dev locales-all
  libgmp-dev
  clang-14 libclang-rt-14-dev
  librsvg2-bin help2man appstream desktop-file-utils dpkg-dev file time python3
  weston qt6-wayland
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
