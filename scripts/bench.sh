#!/usr/bin/env bash
# Builds the suite and runs every benchmark; each prints its own figures.
# Runs under a virtual X server where one is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
bash scripts/build.sh >/dev/null
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
fi
echo "### skin engine";      build/bench/skin/skin_bench
echo "### website builder";  build/bench/sitebuilder/sitebuilder_bench
echo "### image resizer";    build/bench/resizer/resizer_bench "${RESIZER_ROUNDS:-3}"
echo "### webcam recorder";  QT_QPA_PLATFORM=xcb xvfb-run -a build/bench/recorder/recorder_bench "${RECORDER_SECONDS:-10}"
echo "### screen capture";   unset QT_QPA_PLATFORM; sh build/bench/capture/run_bench.sh
echo "### launcher";         sh build/bench/launcher/run_bench.sh
