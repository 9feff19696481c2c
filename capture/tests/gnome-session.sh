#!/usr/bin/env bash
# Starts a headless GNOME Shell on Wayland with its screenshot portal for the
# GNOME tests, writes what a client needs to reach it into
# FOLDER/session.env and keeps it running until standard input ends. The
# shell wants a system bus, which a test machine may lack: the session gets a
# private stand-in. Screenshots without a dialog are allowed in advance (a
# user answers that question once) unless PERMISSION is "no". When it stops,
# it ends every process of the session. Its output goes to FOLDER/session.log.
# Usage: gnome-session.sh FOLDER [BACKGROUND.png [OUTPUT-SCALE [PERMISSION]]]
set -u
folder=$1
background=${2:-}
scale=${3:-1}
permission=${4:-yes}
source "$(dirname "$0")/session-processes.sh"
display=wayland-gnome
width=1920
height=1080

case "${SUITE_GNOME_STAGE:-}" in
"")
  run="$folder/run"
  mkdir -p -m 700 "$run"
  mkdir -p "$folder/home" "$folder/portals"
  # The shell's own back ends only: its portal and its access dialog.
  for backend in gnome gnome-shell; do
    cp "/usr/share/xdg-desktop-portal/portals/$backend.portal" "$folder/portals/" 2>/dev/null
  done
  cat > "$folder/system-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$run/system-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
  run_session_until_input_ends "$run" -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
    PATH=/usr/local/bin:/usr/bin:/bin XDG_RUNTIME_DIR="$run" HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config" \
    XDG_DESKTOP_PORTAL_DIR="$folder/portals" XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland \
    SUITE_GNOME_STAGE=system bash "$0" "$@"
  exit 0
  ;;
system)
  address=$(dbus-daemon --config-file="$folder/system-bus.conf" --fork --print-address) || exit 1
  export DBUS_SYSTEM_BUS_ADDRESS=$address SUITE_GNOME_STAGE=session
  exec dbus-run-session -- bash "$0" "$@"
  ;;
esac

trap stop TERM INT HUP

# Settings for a screen that holds still: no animations, no blanking or
# locking, no overview when the pointer touches the top left corner.
gsettings set org.gnome.desktop.interface enable-animations false
gsettings set org.gnome.desktop.interface enable-hot-corners false
gsettings set org.gnome.desktop.session idle-delay 0
gsettings set org.gnome.desktop.screensaver lock-enabled false
gsettings set org.gnome.desktop.notifications show-banners false
if [ -n "$background" ]; then
  for key in picture-uri picture-uri-dark; do
    gsettings set org.gnome.desktop.background "$key" "file://$background"
  done
  gsettings set org.gnome.desktop.background picture-options wallpaper
fi

# The virtual monitor's scale is the user's saved display setting, so the
# shell starts with it. Changing it while the shell starts up can leave the
# shell's startup cover over the whole screen for good (the backgrounds it
# waits for are replaced): windows would get the keyboard but never the pointer.
if [ "$scale" != 1 ]; then
  mkdir -p "$XDG_CONFIG_HOME"
  cat > "$XDG_CONFIG_HOME/monitors.xml" <<XML
<monitors version="2">
  <configuration>
    <logicalmonitor>
      <x>0</x>
      <y>0</y>
      <scale>$scale</scale>
      <primary>yes</primary>
      <monitor>
        <monitorspec>
          <connector>Meta-0</connector>
          <vendor>MetaVendor</vendor>
          <product>MetaVirtualMonitor</product>
          <serial>0x00</serial>
        </monitorspec>
        <mode>
          <width>$width</width>
          <height>$height</height>
          <rate>60.000</rate>
        </mode>
      </monitor>
    </logicalmonitor>
  </configuration>
</monitors>
XML
fi

# The shell, scaled as asked, and the portal in front of its back end.
start_desktop() {
  gnome-shell --headless --wayland --virtual-monitor "${width}x$height" --wayland-display "$display" \
    >> "$folder/shell.log" 2>&1 &
  children+=($!)
  # Fifteen seconds at most: the shell takes a few on a busy machine.
  wait_for_owner org.gnome.Shell.Screenshot 150 || return 1
  export WAYLAND_DISPLAY=$display
  dbus-update-activation-environment WAYLAND_DISPLAY XDG_RUNTIME_DIR XDG_CURRENT_DESKTOP \
    XDG_DESKTOP_PORTAL_DIR XDG_SESSION_TYPE DBUS_SYSTEM_BUS_ADDRESS

  # The scale the settings asked for, or the session is no use.
  if [ "$scale" != 1 ] && ! gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
    --object-path /org/gnome/Mutter/DisplayConfig --method org.gnome.Mutter.DisplayConfig.GetCurrentState \
    | grep -qF "[(0, 0, $scale.0, "; then
    echo "the shell did not take the scale $scale from monitors.xml" >&2
    return 1
  fi

  /usr/libexec/xdg-desktop-portal -r >> "$folder/portal.log" 2>&1 &
  children+=($!)
  wait_for_owner org.freedesktop.portal.Desktop 150
}

# The portal back ends the bus started for this session: one stuck while it
# starts would keep every later try waiting for it.
portal_back_ends() {
  local pid
  for pid in $(session_pids "$XDG_RUNTIME_DIR"); do
    case "$(tr '\0' ' ' < "/proc/$pid/cmdline" 2>/dev/null)" in
    /usr/libexec/xdg-desktop-portal-*) echo "$pid" ;;
    esac
  done
}

# Now and then the shell hangs while it starts (a child it forks never
# gets to run its program), or on a very busy machine the portal's back end
# does not come up; a second start then succeeds.
for attempt in 1 2 3; do
  start_desktop && break
  echo "the desktop did not start (attempt $attempt)" >&2
  end_processes "${children[@]}" $(portal_back_ends)
  children=()
  [ "$attempt" = 3 ] && stop
done
gdbus call --session --dest org.freedesktop.impl.portal.PermissionStore \
  --object-path /org/freedesktop/impl/portal/PermissionStore \
  --method org.freedesktop.impl.portal.PermissionStore.SetPermission \
  screenshot true screenshot '' "['$permission']" > /dev/null || stop

{
  echo "WAYLAND_DISPLAY=$WAYLAND_DISPLAY"
  echo "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"
  echo "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"
  echo "DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SYSTEM_BUS_ADDRESS"
  echo "DISPLAY=$(sed -nE 's/.*Using public X11 display (:[0-9]+).*/\1/p' "$folder/shell.log" | tail -n 1)"
  echo "XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)"
} > "$folder/session.env.part"
mv "$folder/session.env.part" "$folder/session.env"

# Until the test lets go.
cat > /dev/null
stop
