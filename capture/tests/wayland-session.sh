#!/usr/bin/env bash
# Starts a headless sway session with the desktop's screenshot portal for the
# Wayland tests, writes what a client needs to reach it into FOLDER/session.env
# and keeps it running until standard input ends (the test closed it or died).
# When it stops, it ends every process of the session, those the session bus
# started included. Everything the session prints goes to FOLDER/session.log.
# Usage: wayland-session.sh FOLDER [BACKGROUND.png [OUTPUT-SCALE]]
set -u
folder=$1
background=${2:-}
scale=${3:-1}
source "$(dirname "$0")/session-processes.sh"

if [ "${SUITE_WAYLAND_INNER:-}" != 1 ]; then
  run="$folder/run"
  mkdir -p -m 700 "$run"
  {
    echo "xwayland disable"
    echo "output HEADLESS-1 resolution 1280x800 scale $scale"
    if [ -n "$background" ]; then echo "output HEADLESS-1 bg $background center"; fi
  } > "$folder/sway.conf"
  # The portal service starts every back end it finds, and other desktops'
  # back ends misbehave here (one outlives the bus): it is shown only the
  # compositor's own and the one that asks the user for access.
  mkdir -p "$folder/portals"
  for backend in wlr gtk; do
    cp "/usr/share/xdg-desktop-portal/portals/$backend.portal" "$folder/portals/" 2>/dev/null
  done
  # The session's settings reach only the session, not this script's own
  # helpers, so that the processes carrying them are the session's.
  run_session_until_input_ends "$run" -u DISPLAY -u WAYLAND_DISPLAY \
    XDG_RUNTIME_DIR="$run" XDG_DESKTOP_PORTAL_DIR="$folder/portals" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland SUITE_WAYLAND_INNER=1 \
    dbus-run-session -- bash "$0" "$@"
  exit 0
fi

trap stop TERM INT HUP

sway -c "$folder/sway.conf" > "$folder/sway.log" 2>&1 &
children+=($!)
for _ in $(seq 100); do
  socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* 2>/dev/null | grep -v '\.lock$' | head -n 1)
  [ -n "$socket" ] && break
  sleep 0.1
done
if [ -z "$socket" ]; then
  echo "sway did not start:" >&2
  cat "$folder/sway.log" >&2
  stop
fi
export WAYLAND_DISPLAY=$socket

pipewire > "$folder/pipewire.log" 2>&1 &
children+=($!)
# The portal's back end gives up when the media server cannot be reached yet.
for _ in $(seq 50); do
  [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break
  sleep 0.1
done
dbus-update-activation-environment WAYLAND_DISPLAY XDG_RUNTIME_DIR XDG_CURRENT_DESKTOP XDG_DESKTOP_PORTAL_DIR
/usr/libexec/xdg-desktop-portal-wlr > "$folder/portal-wlr.log" 2>&1 &
children+=($!)
# The portal service picks its back ends when it starts, and a client that
# calls before it owns its name would start a second one by activation.
# Bus names come up within five seconds here.
wait_for_owner org.freedesktop.impl.portal.desktop.wlr 50 || { cat "$folder/portal-wlr.log" >&2; stop; }
/usr/libexec/xdg-desktop-portal -r > "$folder/portal.log" 2>&1 &
children+=($!)
wait_for_owner org.freedesktop.portal.Desktop 50 || stop

{
  echo "WAYLAND_DISPLAY=$WAYLAND_DISPLAY"
  echo "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"
  echo "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"
  echo "SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1)"
} > "$folder/session.env.part"
mv "$folder/session.env.part" "$folder/session.env"

# Until the test lets go.
cat > /dev/null
stop
