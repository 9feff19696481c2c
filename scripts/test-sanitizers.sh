#!/usr/bin/env bash
# Builds the widget-free libraries and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/, and runs those tests. Outside
# files land in these libraries' parsers (BMP, JPEG, INI, AVI, GBK text), so a
# stray read or an overflow there fails the run. scripts/test.sh calls this
# after the normal tests.
set -euo pipefail
cd "$(dirname "$0")/.."

# Test executables that link only widget-free libraries (common and the
# subsystems' X_core). The website builder's tests also run its program, which
# is built with them.
TARGETS=(
  common_tests
  skin_core_tests
  recorder_core_tests
  resizer_core_tests
  sitebuilder_tests
  capture_core_tests
  launcher_core_tests
)

# Only these executables' tests are registered in build-asan/, and only
# they are built.
cmake --preset asan -DBUILD_TESTING=ON "-DSUITE_TEST_TARGETS=$(
  IFS=';'
  echo "${TARGETS[*]}"
)" >/dev/null
cmake --build --preset asan -j "$(nproc)" --target "${TARGETS[@]}"
export QTWEBENGINE_DISABLE_SANDBOX=1
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
fi
# The offscreen label leaves out the checks that are not test executables
# (style, manual pages, the package).
ctest --preset asan -L '^offscreen$' --no-tests=error -j "$(nproc)"
