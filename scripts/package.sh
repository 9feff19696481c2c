#!/usr/bin/env bash
# Builds the suite and makes the Debian package build/package/toolden_VERSION_ARCH.deb
# (CPack's DEB generator), then lists what lintian finds in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --package
bash scripts/build.sh
cpack --config build/CPackConfig.cmake
deb="$(ls -t build/package/*.deb | head -n 1)"
echo "Package: $deb"
lintian --fail-on error "$deb"
