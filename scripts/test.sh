#!/usr/bin/env bash
# Installs what is missing (test-only packages included), builds with warnings
# as errors, and runs every test. Widget tests use the offscreen platform;
# tests labelled x11 need a real X server, so the whole run goes under a
# virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
bash scripts/build.sh -DBUILD_TESTING=ON -DSUITE_STRICT=ON
# WebEngine refuses to start as root with its sandbox on.
export QTWEBENGINE_DISABLE_SANDBOX=1
# Qt wants a private runtime folder; a bare CI shell has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
fi
# The spoken-time clips need a sound output: without a sound server of the
# desktop's, a private one plays into a silent output for the run.
if command -v pulseaudio >/dev/null && ! pactl info >/dev/null 2>&1; then
  if pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load=module-native-protocol-unix \
    --load="module-null-sink sink_name=silent" 2>/dev/null; then
    trap 'pulseaudio --kill 2>/dev/null || true' EXIT
  fi
fi
status=0
# -noreset: without it the server resets whenever its last client leaves, and
# a program started in that moment cannot connect.
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)" "$@" || status=$?
# A full run (no ctest arguments) also runs the widget-free libraries' tests
# under AddressSanitizer and UndefinedBehaviorSanitizer.
if [ $# -eq 0 ]; then
  bash scripts/test-sanitizers.sh || status=1
fi
exit $status
