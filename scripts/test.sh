#!/usr/bin/env bash
# Installs what is missing, builds everything (the program, its tests and the
# benchmark), runs every test through CTest and checks the Debian package; then
# runs every test once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# which catch a read outside a picture or a window used after it was deleted
# that a plain run would not notice.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" --test
# Our own builds treat every warning as an error, so none creeps in unseen;
# the program's own build (run.sh, the package) does not, as a newer compiler
# on a family's machine may warn of things this one does not.
strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
"$top/scripts/build.sh" "$top/build" -DKOL_BUILD_TESTS=ON -DKOL_BUILD_BENCH=ON "${strict[@]}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$top/build" --output-on-failure --timeout 600 -j "$(nproc)"

# The Debian package (a Release build of the program alone, in build-release/),
# where this machine has Debian's package tools.
if command -v dpkg-deb >/dev/null; then
  "$top/tests/package/check_package.sh"
fi

"$top/scripts/build.sh" "$top/build-asan" -DKOL_SANITIZE=ON -DKOL_BUILD_UI=ON \
  -DKOL_BUILD_BENCH=OFF "${strict[@]}"
# The one leak left at exit by libdbus-1, outside our code, is suppressed by
# name; any other leak still fails.
LSAN_OPTIONS="suppressions=$top/scripts/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  ctest --test-dir "$top/build-asan" --output-on-failure --timeout 900 -j "$(nproc)"
