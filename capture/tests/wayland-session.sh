#!/usr/bin/env bash
# Starts a headless sway session with the desktop's screenshot portal for the
# Wayland tests, writes what a client needs to reach it into FOLDER/session.env
# and keeps it running until standard input ends (the test closed it or died).
# Usage: wayland-session.sh FOLDER [BACKGROUND.png]
set -u
folder=$1
background=${2:-}

if [ "${SUITE_WAYLAND_INNER:-}" != 1 ]; then
  export XDG_RUNTIME_DIR="$folder/run"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  {
    echo "xwayland disable"
    echo "output HEADLESS-1 resolution 1280x800"
    if [ -n "$background" ]; then echo "output HEADLESS-1 bg $background center"; fi
    # Nothing of the bar or borders on the pictures: only the background
    # and the programs' own windows.
    echo "bar { mode invisible }"
    echo "default_border none"
  } > "$folder/sway.conf"
  export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
  export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland SUITE_WAYLAND_INNER=1
  unset DISPLAY WAYLAND_DISPLAY
  exec dbus-run-session -- bash "$0" "$@"
fi

children=()
stop() {
  kill "${children[@]}" 2>/dev/null
  wait 2>/dev/null
  exit 0
}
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
dbus-update-activation-environment WAYLAND_DISPLAY XDG_RUNTIME_DIR XDG_CURRENT_DESKTOP
/usr/libexec/xdg-desktop-portal-wlr > "$folder/portal-wlr.log" 2>&1 &
children+=($!)
/usr/libexec/xdg-desktop-portal -r > "$folder/portal.log" 2>&1 &
children+=($!)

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
