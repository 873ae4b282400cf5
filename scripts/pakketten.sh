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
  # espeak-ng on the command line: the check that every sample text is heard right
  espeak-ng
  python3-pyatspi at-spi2-core dbus
  # the screen reader, for the test that plays a round with it
  orca
  # core built for Windows and its tests run under wine (scripts/test-windows.sh)
  g++-mingw-w64-x86-64-posix wine wine64 googletest
  acl  # setfacl, for the guide's shared-folder recipe and its test
  # Qt's own dialogs (file dialogs, OK/Cancel) in Dutch.
  qt6-translations-l10n
)
# The web page: emscripten, fontTools for its font subset, chromium for its
# tests; Debian's npm unless the installed Node brings its own.
pakketten+=(emscripten python3-fonttools python3-brotli zopfli chromium nodejs)
command -v npm >/dev/null || pakketten+=(npm)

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
