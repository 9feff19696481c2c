#!/bin/sh
# Runs the launcher benchmark on a virtual screen, then times the whole
# program from exec to its window on the screen.
# Usage: run_bench.sh [launcher_bench] [Toolden]
here=$(dirname "$0")
bench=${1:-$here/launcher_bench}
toolden=${2:-$here/../../dist/Toolden}
export QTWEBENGINE_DISABLE_SANDBOX=${QTWEBENGINE_DISABLE_SANDBOX:-1}
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" "$bench" 2>/dev/null
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
    start=$(date +%s%N)
    "$0" 2>/dev/null & pid=$!
    tries=0
    until xdotool search --onlyvisible --name "^Toolden\$" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -lt 2000 ] || { echo "the window never appeared"; break; }
    done
    end=$(date +%s%N)
    kill $pid; wait $pid 2>/dev/null
    echo "program start to window mapped (external, polled): $(( (end - start) / 1000000 )) ms (goal: within 1000 ms)"' "$toolden"
