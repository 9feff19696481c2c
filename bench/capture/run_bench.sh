#!/bin/sh
# Runs the capture benchmark on virtual screens of 1920x1080 and 3840x2160.
# Usage: run_bench.sh [capture_bench] [Snipsy]
here=$(dirname "$0")
bench=${1:-$here/capture_bench}
snipsy=${2:-$here/../../dist/ruzidar/Snipsy}
for size in 1920x1080 3840x2160; do
    echo "== $size"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" "$bench" 2>/dev/null
    # The whole program, from exec to its window on the screen (polled).
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" sh -c '
        start=$(date +%s%N)
        "$0" 2>/dev/null & pid=$!
        tries=0
        until xdotool search --onlyvisible --name "^Snipsy2.0\$" >/dev/null 2>&1; do
            tries=$((tries + 1))
            [ $tries -lt 2000 ] || { echo "the window never appeared"; break; }
        done
        end=$(date +%s%N)
        kill $pid; wait $pid 2>/dev/null
        echo "program start to window mapped (external, polled): $(( (end - start) / 1000000 )) ms"' "$snipsy"
done
