#!/usr/bin/env bash
# Runs a command on a virtual X server of its own that looks like a user's
# desktop: with a window manager, on two monitors, or both.
# Usage: desktop-session.sh [--wm openbox|metacity] [--two-monitors] -- COMMAND...
# Exits 77 (skipped) when the server or the window manager is not installed.
set -u
wm=""
monitors=1
while [ $# -gt 0 ]; do
  case "$1" in
    --wm) wm=$2; shift 2 ;;
    --two-monitors) monitors=2; shift ;;
    --) shift; break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xrandr xprop ${wm}; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

if [ "$monitors" = 2 ]; then size=3200x1080x24; else size=1920x1080x24; fi
folder=$(mktemp -d)
children=()
stop() {
  for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$folder"
}
trap stop EXIT

# The server picks a free display and writes its number once it listens.
exec 3> "$folder/display"
Xvfb -displayfd 3 -screen 0 "$size" -noreset -nolisten tcp > "$folder/xvfb.log" 2>&1 &
children+=($!)
exec 3>&-
for _ in $(seq 100); do
  [ -s "$folder/display" ] && break
  sleep 0.1
done
[ -s "$folder/display" ] || { echo "Xvfb did not start:"; cat "$folder/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$folder/display")"
unset WAYLAND_DISPLAY

if [ "$monitors" = 2 ]; then
  # A 1920 and a 1280 monitor side by side.
  xrandr --setmonitor LEFT 1920/508x1080/286+0+0 screen
  xrandr --setmonitor RIGHT 1280/339x1080/286+1920+0 none
fi

case "$wm" in
  "") ;;
  openbox) openbox --sm-disable > "$folder/wm.log" 2>&1 & children+=($!) ;;
  metacity) metacity --replace --no-composite > "$folder/wm.log" 2>&1 & children+=($!) ;;
  *) echo "unknown window manager $wm" >&2; exit 2 ;;
esac
if [ -n "$wm" ]; then
  # Until the window manager announces itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" \
    || { echo "$wm did not start:"; cat "$folder/wm.log"; exit 1; }
fi

"$@"
