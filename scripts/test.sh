#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Widget tests use the
# offscreen platform; tests labelled x11 need a real X server, so the whole
# run goes under a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
# WebEngine refuses to start as root with its sandbox on.
export QTWEBENGINE_DISABLE_SANDBOX=1
# Qt wants a private runtime folder; a bare CI shell has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
fi
# -noreset: without it the server resets whenever its last client leaves, and
# a program started in that moment cannot connect.
exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
