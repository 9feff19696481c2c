#!/usr/bin/env bash
# Configures and builds the suite into build/ (programs ready to run in build/dist/).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
