#!/usr/bin/env bash
# Toolden on XWayland inside a headless sway session, which does not let X
# programs move their own windows: parking must leave the panel where it is
# and say so (a message window), and the panel's cut-away corners must show
# what lies behind it.
# Usage: xwayland-park.sh TOOLDEN
# Exits 77 (skipped) when the session cannot be had here.
set -u
toolden=$1
for tool in sway Xwayland swaymsg grim xdotool xprop dbus-run-session convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
folder=$(mktemp -d)
chmod 755 "$folder"
user_prefix=()
if [ "$(id -u)" = 0 ]; then
  # sway refuses to run as root: the session's own account runs it.
  command -v setpriv >/dev/null || { echo "skipped: setpriv is not installed"; exit 77; }
  id -u suite-wayland >/dev/null 2>&1 \
    || useradd --system --no-create-home --shell /usr/sbin/nologin suite-wayland \
    || { echo "skipped: cannot create the session's user"; exit 77; }
  chown suite-wayland "$folder"
  user_prefix=(setpriv --reuid=suite-wayland --regid=suite-wayland --clear-groups --)
fi
"${user_prefix[@]}" test -x "$toolden" || { echo "skipped: the session's user cannot run $toolden"; exit 77; }
cleanup() {
  # Ending the compositor ends the bus session around it, which then ends its
  # bus; killing the session instead would leave both behind.
  [ -s "$folder/sway.pid" ] && kill "$(cat "$folder/sway.pid")" 2>/dev/null
  if [ -n "${session:-}" ]; then
    for _ in $(seq 50); do
      kill -0 "$session" 2>/dev/null || break
      sleep 0.1
    done
    kill "$session" 2>/dev/null
  fi
  rm -rf "$folder"
}
trap cleanup EXIT

cat > "$folder/session.sh" <<INNER
#!/usr/bin/env bash
export XDG_RUNTIME_DIR=$folder/run
mkdir -p -m 700 \$XDG_RUNTIME_DIR
printf 'xwayland force\noutput HEADLESS-1 resolution 1280x800 bg #204060 solid_color\nexec env > $folder/env.part && mv $folder/env.part $folder/env\n' > $folder/sway.conf
export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
unset DISPLAY WAYLAND_DISPLAY
echo \$\$ > $folder/sway.pid
exec sway -c $folder/sway.conf > $folder/sway.log 2>&1
INNER
cat > "$folder/panel.sh" <<INNER
#!/usr/bin/env bash
set -u
eval "\$(grep -E '^(DISPLAY|WAYLAND_DISPLAY|XDG_RUNTIME_DIR|SWAYSOCK)=' $folder/env | sed 's/^/export /')"
export HOME=$folder QTWEBENGINE_DISABLE_SANDBOX=1
unset QT_QPA_PLATFORM
"$toolden" > $folder/toolden.log 2>&1 &
pid=\$!
id=""
for _ in \$(seq 100); do
  id=\$(xdotool search --onlyvisible --name '^Toolden\$' 2>/dev/null | head -n 1)
  [ -n "\$id" ] && break
  sleep 0.1
done
[ -n "\$id" ] || { echo "the panel never appeared"; cat $folder/toolden.log; exit 1; }
sleep 1.5 # the start slide has been tried by now
before=\$(xdotool getwindowgeometry \$id | grep Position)
grim $folder/shot.png
# 右侧 (Label5), in the panel's own coordinates.
xdotool mousemove --window \$id 262 293 click 1
sleep 5 # the panel gives the desktop three seconds to move it
after=\$(xdotool getwindowgeometry \$id | grep Position)
windows=\$(xdotool search --onlyvisible --name '^Toolden\$' | wc -l)
kill \$pid
echo "before: \$before"
echo "after: \$after"
status=0
[ "\$before" = "\$after" ] || { echo "FAIL: the panel moved although the desktop refuses moves"; status=1; }
[ "\$windows" -ge 2 ] || { echo "FAIL: no message said that the panel cannot park"; status=1; }
# A cut-away corner shows the desktop's background.
x=\$(echo "\$before" | sed 's/.*: *\([0-9]*\),.*/\1/')
y=\$(echo "\$before" | sed 's/.*,\([0-9]*\).*/\1/')
corner=\$(convert $folder/shot.png -format "%[pixel:p{\$((x + 1)),\$((y + 1))}]" info:)
desktop=\$(convert $folder/shot.png -format "%[pixel:p{5,5}]" info:)
echo "corner: \$corner desktop: \$desktop"
[ "\$corner" = "\$desktop" ] || { echo "FAIL: the panel's corner is not see-through"; status=1; }
exit \$status
INNER
chmod 755 "$folder/session.sh" "$folder/panel.sh"

"${user_prefix[@]}" dbus-run-session -- "$folder/session.sh" > "$folder/session.log" 2>&1 < /dev/null &
session=$!
for _ in $(seq 150); do
  [ -s "$folder/env" ] && break
  sleep 0.1
done
[ -s "$folder/env" ] || { echo "skipped: the sway session did not start"; cat "$folder/sway.log" 2>/dev/null | tail -5; exit 77; }
grep -q '^DISPLAY=' "$folder/env" || { echo "skipped: sway started no XWayland"; exit 77; }
"${user_prefix[@]}" "$folder/panel.sh"
