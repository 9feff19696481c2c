#!/usr/bin/env bash
# Configures and builds the suite into build/ (programs ready to run in build/dist/).
# Arguments are passed to the configure step, e.g. -DSUITE_STRICT=ON; settings
# stay in build/ until changed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default "$@" >/dev/null
cmake --build --preset default -j "$(nproc)"
