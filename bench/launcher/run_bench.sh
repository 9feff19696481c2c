#!/bin/sh
# Runs the launcher benchmark on a virtual screen, then measures the whole
# program beside plank, a dock of the same kind, in the same session: the
# time from exec to its window mapped (median of five starts, from the X
# server's map event), and its memory (proportional set size of the program
# and every process it started) after start and, for Toolden, after every
# tab has been shown (pages from a local web server). plank is installed here
# when missing: it is a benchmark peer, not part of the suite's setup.
# Usage: run_bench.sh [launcher_bench] [Toolden]
here=$(dirname "$0")
bench=${1:-$here/launcher_bench}
toolden=${2:-$here/../../dist/Toolden}
watch=$here/../capture/map_watch
export QTWEBENGINE_DISABLE_SANDBOX=${QTWEBENGINE_DISABLE_SANDBOX:-1}
if ! command -v plank >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends plank >/dev/null 2>&1 \
        || echo "plank could not be installed: figures without the peer"
fi
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" "$bench" 2>/dev/null

# A copy of the launcher with its data, whose pages come from a local server.
out=$(mktemp -d)
dist=$(dirname "$toolden")
for item in Toolden Flat Green Swirl Edged Sunken 电脑工具; do cp -r "$dist/$item" "$out/"; done
port=$((20000 + $$ % 20000))
mkdir -p "$out/site/quorinzb/wzwj"
for page in 01 02 03 04 05 06 07; do
    printf '<html><head><meta charset="utf-8"><title>页面 %s</title></head><body><h1>页面 %s</h1></body></html>\n' \
        "$page" "$page" > "$out/site/quorinzb/wzwj/$page.htm"
done
printf '[Web]\nHost=127.0.0.1:%s\n' "$port" > "$out/Toolden.ini"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out/site" >/dev/null 2>&1 &
server=$!

QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" dbus-run-session sh -c '
    toolden=$0 watch=$1
    # Proportional set size of a process and all it started, in kB, and how many.
    pss_tree() {
        pids=$1 all=""
        while [ -n "$pids" ]; do
            next=""
            for p in $pids; do
                all="$all $p"
                next="$next $(cat /proc/$p/task/*/children 2>/dev/null)"
            done
            pids=$(echo $next)
        done
        total=0
        for p in $all; do
            kb=$(awk "/^Pss:/ {print \$2}" /proc/$p/smaps_rollup 2>/dev/null)
            total=$((total + ${kb:-0}))
        done
        echo "$total $(echo $all | wc -w)"
    }
    stop() { kill "$1" 2>/dev/null; while kill -0 "$1" 2>/dev/null; do sleep 0.05; done; sleep 0.3; }
    # Median of five starts to the window mapped: $1 --name|--class, $2 what, then the command.
    timed_start() {
        how=$1 what=$2
        shift 2
        for i in 1 2 3 4 5; do
            result=$("$watch" "$how" "$what" -- "$@")
            stop "${result#* }"
            [ "${result% *}" != never ] && echo "${result% *}"
        done | sort -n | sed -n 3p
    }
    ours=$(timed_start --name Toolden "$toolden")
    peer=""
    command -v plank >/dev/null && peer=$(timed_start --class plank plank)
    echo "start to window mapped (median of 5): Toolden ${ours:-never} ms, plank ${peer:-n/a} ms (goal: Toolden no slower)"

    # Memory after start, after the window has settled.
    "$toolden" >/dev/null 2>&1 & t=$!
    sleep 4
    set -- $(pss_tree $t); t_pss=$1 t_n=$2
    if command -v plank >/dev/null; then
        plank >/dev/null 2>&1 & p=$!
        sleep 4
        set -- $(pss_tree $p); p_pss=$1 p_n=$2
        stop $p
        echo "memory after start: Toolden $((t_pss / 1024)) MB in $t_n processes, plank $((p_pss / 1024)) MB in $p_n; ratio $(awk "BEGIN {printf \"%.1f\", $t_pss / $p_pss}") (goal: at most 3)"
    else
        echo "memory after start: Toolden $((t_pss / 1024)) MB in $t_n processes"
    fi
    # Every tab in turn (imgTab(i): 84 x 26 pixels from (16, 52 + 26 i)).
    window=$(xdotool search --onlyvisible --name "^Toolden\$" | head -n 1)
    for tab in 1 2 3 4 5 6 7 0; do
        xdotool mousemove --window "$window" 58 $((65 + 26 * tab)) click 1
        sleep 1.5
    done
    sleep 3
    set -- $(pss_tree $t)
    echo "memory after visiting every tab: Toolden $(($1 / 1024)) MB in $2 processes"
    stop $t
' "$out/Toolden" "$watch"
kill $server 2>/dev/null
rm -rf "$out"
