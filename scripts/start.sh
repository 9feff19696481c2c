#!/usr/bin/env bash
# Installs what is missing, builds, and starts the launcher from the install
# layout in build/dist/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Toolden needs a desktop session, but no display was found (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
  exit 1
fi
exec build/dist/Toolden "$@"
