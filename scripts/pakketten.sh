#!/usr/bin/env bash
# Installs the Debian packages the quiz needs to build, run and test,
# and only those that are missing. Needs root (or sudo).
set -euo pipefail

pakketten=(
  cmake make g++ pkg-config python3
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  xvfb xdotool x11-apps x11-utils x11-xserver-utils imagemagick libx11-dev
  openbox weston qt6-wayland
  desktop-file-utils appstream
  clang libclang-rt-14-dev
  dpkg-dev file lintian man-db
  pkexec openbox libxml2-utils
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
  speech-dispatcher speech-dispatcher-espeak-ng
  python3-pyatspi at-spi2-core dbus
  # Qt's own dialogs (file dialogs, OK/Cancel) in Dutch.
  qt6-translations-l10n
)

ontbrekend=()
for p in "${pakketten[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    ontbrekend+=("$p")
  fi
done

if [ ${#ontbrekend[@]} -eq 0 ]; then
  exit 0
fi

als_root=()
if [ "$(id -u)" -ne 0 ]; then
  als_root=(sudo)
fi
echo "Installing: ${ontbrekend[*]}"
"${als_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${ontbrekend[@]}"
