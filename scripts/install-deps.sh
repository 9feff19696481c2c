#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the suite need.
# Packages already present are skipped; the package lists are refreshed only
# when something is missing.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # Qt 6 with WebEngine, Multimedia and the extra image formats (TIFF)
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-webengine-dev
  qt6-multimedia-dev libqt6multimedia6 qt6-image-formats-plugins
  # GStreamer for the recorder's capture service
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-tools
  # picture codecs written directly
  libgif-dev libjpeg62-turbo-dev libpng-dev
  # reading the X screen directly
  libxcb1-dev
  # tests
  libgtest-dev libgmock-dev xvfb xauth xdotool xclip x11-utils x11-xserver-utils imagemagick
  # Chinese captions, and Qt's own standard texts in Chinese
  fonts-noto-cjk qt6-translations-l10n
  # Wayland desktops: Qt's Wayland plugin, the clipboard helper
  qt6-wayland wl-clipboard
  # the Wayland test session: a headless compositor with its screenshot
  # portal (the portal service wants an access back end too) and a reference grab
  sway swaybg grim dbus dbus-user-session pipewire
  xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk libwayland-dev
  # a silent sound output for the spoken-time tests
  pulseaudio pulseaudio-utils
  # checks of the installed desktop entries
  desktop-file-utils
  # window icons, drawn from SVG at build time
  qt6-svg-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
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
