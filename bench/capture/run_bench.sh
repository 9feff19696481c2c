#!/bin/sh
# Runs the capture benchmark on virtual screens of 1920x1080 and 3840x2160.
# When flameshot is installed, its interactive start and full-screen save run
# beside ours in the same session, and the ratios are printed. An interactive
# start is timed to the first paint of the frozen screen in the window (the
# X server's damage reports), not to the window's map. flameshot runs as its
# users have it: its desktop notifications are off in its own settings (the
# session has no notification service to wait for), and a save counts only
# when the program ended right after its file was written. Saves are timed
# on a blank screen and on a photo-like one (a plasma picture as the desktop
# background), where encoding counts.
# Usage: run_bench.sh [capture_bench] [Snipsy]
here=$(dirname "$0")
bench=${1:-$here/capture_bench}
snipsy=${2:-$here/../../dist/ruzidar/Snipsy}
watch=$here/map_watch
for size in 1920x1080 3840x2160; do
    echo "== $size"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24 -noreset" "$bench" 2>/dev/null
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24 -noreset" dbus-run-session sh -c '
        snipsy=$0 watch=$1
        out=$(mktemp -d)
        # The peer with its notifications off, in a settings folder of its own.
        export XDG_CONFIG_HOME=$out/config
        mkdir -p "$XDG_CONFIG_HOME/flameshot"
        printf "[General]\nshowDesktopNotification=false\nshowStartupLaunchMessage=false\nshowHelp=false\n" \
            > "$XDG_CONFIG_HOME/flameshot/flameshot.ini"
        now() { date +%s%N; }
        # Start to a visible window whose name or class matches, polled.
        mapped() {
            tries=0
            until xdotool search --onlyvisible "$1" "$2" >/dev/null 2>&1; do
                tries=$((tries + 1))
                [ $tries -lt 4000 ] || return 1
            done
        }
        ms() { echo $(( ($2 - $1) / 1000000 )); }

        # Median of five starts to the frozen screen painted in the window,
        # ours ($1 = our program) or the peer ($1 = peer), timed from the
        # damage events the X server sends (a polling loop would take
        # processor time from the program it times); nothing when a window
        # never came.
        timed_start() {
            for i in 1 2 3 4 5; do
                if [ "$1" = peer ]; then
                    set -- peer $("$watch" --painted --class flameshot -- flameshot gui)
                    xdotool key Escape
                else
                    set -- "$1" $("$watch" --painted --name Snipsy2.0 -- "$1")
                fi
                [ "$2" != never ] || { kill "$3" 2>/dev/null; return 0; }
                kill "$3" 2>/dev/null
                while kill -0 "$3" 2>/dev/null; do sleep 0.05; done
                sleep 0.3
                echo "$2"
            done | sort -n | sed -n 3p
        }
        ours_start=$(timed_start "$snipsy")
        echo "Snipsy: program start to frozen screen painted: ${ours_start:-never} ms"
        # Median of five full-screen saves by our program ($1) or by the
        # peer ($1 = peer); prints nothing when no file was written.
        timed_save() {
            for i in 1 2 3 4 5; do
                rm -rf "$out/saves"; mkdir "$out/saves"
                start=$(now)
                if [ "$1" = peer ]; then flameshot full -p "$out/saves" >/dev/null 2>&1
                else "$1" --full "$out/saves/ours.png" 2>/dev/null; fi
                ended=$(now)
                took=$(ms $start $ended)
                file=$(find "$out/saves" -name "*.png" -size +1k | head -n 1)
                [ -n "$file" ] || return 0
                # A program that lingered after writing its file (waiting for
                # a notification service, say) does not count.
                written=$(stat -c %.9Y "$file" | tr -d .)
                [ $(ms $written $ended) -lt 300 ] || { echo "lingered $(ms $written $ended) ms after writing" >&2; continue; }
                echo $took
            done | sort -n | sed -n 3p
        }
        ours_full=$(timed_save "$snipsy")
        echo "Snipsy: full-screen save, blank screen: $ours_full ms"

        # A copy, then another program takes the clipboard: the keeper must go.
        TMPDIR=$out "$snipsy" 2>/dev/null & pid=$!
        mapped --name "^Snipsy2.0\$"
        xdotool mousemove 100 100 mousedown 1 mousemove 200 200 mousemove 300 250 mouseup 1
        xdotool mousemove 150 150 click --repeat 2 --delay 80 1
        wait $pid
        echo taken | xclip -selection clipboard -i -loops 1 2>/dev/null &
        changed=$(now); gone=""
        while [ $(ms $changed $(now)) -lt 2000 ]; do
            if ! grep -qs -- "$out" /proc/[0-9]*/cmdline; then gone=$(ms $changed $(now)); break; fi
        done
        if [ -n "$gone" ]; then
            echo "Snipsy: keeper gone $gone ms after the clipboard changed owner"
        else
            echo "Snipsy: a keeper still runs 2 s after the clipboard changed owner"
        fi
        xclip -selection clipboard -o >/dev/null 2>&1

        if command -v flameshot >/dev/null 2>&1; then
            peer_start=$(timed_start peer)
            peer_full=$(timed_save peer)
            echo "flameshot: gui start to frozen screen painted: ${peer_start:-never} ms"
            echo "flameshot: full-screen save, blank screen: ${peer_full:-no file written} ms"
        fi
        photo_ours=""; photo_peer=""
        if command -v display >/dev/null 2>&1; then
            size=$(xdpyinfo 2>/dev/null | sed -n "s/ *dimensions: *\([0-9x]*\).*/\1/p")
            convert -size "$size" plasma:fractal -blur 0x1 "$out/desktop.png" &&
                display -window root "$out/desktop.png"
            photo_ours=$(timed_save "$snipsy")
            echo "Snipsy: full-screen save, photo-like screen: $photo_ours ms"
            if command -v flameshot >/dev/null 2>&1; then
                photo_peer=$(timed_save peer)
                echo "flameshot: full-screen save, photo-like screen: ${photo_peer:-no file written} ms"
            fi
        fi
        if command -v flameshot >/dev/null 2>&1; then
            awk -v a=$ours_start -v b=$peer_start -v c=$ours_full -v d=$peer_full \
                -v e=$photo_ours -v f=$photo_peer "BEGIN {
                if (b > 0) printf \"interactive start ratio (ours/peer): %.2f (goal <= 0.5)\\n\", a / b;
                if (d > 0) printf \"full-screen save ratio, blank screen (ours/peer): %.2f (goal <= 0.7)\\n\", c / d;
                if (f > 0) printf \"full-screen save ratio, photo-like screen (ours/peer): %.2f (goal <= 0.7)\\n\", e / f }"
        else
            echo "flameshot is not installed: no peer figures"
        fi
        rm -rf "$out"' "$snipsy" "$watch"
done
