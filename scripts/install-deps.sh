#!/usr/bin/env bash
# Installs the Debian packages the suite needs. Packages already present are
# skipped; the package lists are refreshed only when something is missing.
#
#   bash scripts/install-deps.sh             what building and running need
#   bash scripts/install-deps.sh --package   that, plus what making the Debian package needs
#   bash scripts/install-deps.sh --tests     all of the above, plus what the tests need
#
# scripts/start.sh installs the first set, scripts/package.sh the second and
# scripts/test.sh the third (the tests build and check the package).
set -euo pipefail

# Building and running the programs. Add a package here only when a program
# or its build needs it on a user's machine.
BUILD_AND_RUN_PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # Qt 6 with WebEngine, Multimedia and the extra image formats (TIFF)
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-webengine-dev
  qt6-multimedia-dev libqt6multimedia6 qt6-image-formats-plugins
  # GStreamer for the recorder's capture service
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # picture codecs written directly
  libgif-dev libjpeg62-turbo-dev libpng-dev
  # reading the X screen directly; the capture bench's paint watcher
  libxcb1-dev libxcb-damage0-dev
  # window icons, drawn from SVG at build time
  qt6-svg-dev
  # Chinese captions, and Qt's own standard texts in Chinese
  fonts-noto-cjk qt6-translations-l10n
  # Wayland desktops: Qt's Wayland plugin, the clipboard helper
  qt6-wayland wl-clipboard
  # opening web pages, folders and mail in the desktop's programs
  xdg-utils
)

# Making and checking the Debian package (scripts/package.sh).
PACKAGING_PACKAGES=(
  # CPack's DEB generator finds the programs with file and their libraries'
  # packages with dpkg-shlibdeps (dpkg-dev)
  file dpkg-dev
  # checks of the package, its desktop entries and its software-centre data
  lintian desktop-file-utils appstream
)

# Test-only packages: installed by the test command (scripts/test.sh) and CI,
# never by scripts/start.sh. Add what a test or the test run itself needs here,
# one commented group per need.
TEST_PACKAGES=(
  # GoogleTest
  libgtest-dev libgmock-dev
  # the virtual X server and the tools the X tests drive it with
  xvfb xauth xdotool xclip x11-utils x11-xserver-utils
  # reference pictures and comparisons
  imagemagick
  # reference recordings of the recorder's tests
  gstreamer1.0-tools
  # the Wayland test session: a headless compositor with its screenshot
  # portal (the portal service wants an access back end too) and a reference grab
  sway swaybg grim dbus dbus-user-session pipewire
  xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk libwayland-dev
  # the GNOME test session: a headless GNOME Shell with its screenshot portal
  gnome-shell xdg-desktop-portal-gnome
  # a silent sound output for the spoken-time tests
  pulseaudio pulseaudio-utils
  # the style check (CodeStyle)
  clang-format
  # window managers the launcher's parking and outline tests run under, and
  # XWayland for its test in the sway session
  openbox metacity xwayland
)

packages=("${BUILD_AND_RUN_PACKAGES[@]}")
case "${1:-}" in
  --tests) packages+=("${PACKAGING_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  --package) packages+=("${PACKAGING_PACKAGES[@]}") ;;
  "") ;;
  *)
    echo "usage: $0 [--package | --tests]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
