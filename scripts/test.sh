#!/usr/bin/env bash
# Installs what is missing, builds everything (the program, its tests and the
# benchmark), runs every test through CTest and checks the Debian package; then
# runs every test once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# which catch a read outside a picture or a window used after it was deleted
# that a plain run would not notice, and the tests of the core, files and pages
# under ThreadSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

# Each part's time, printed at the end, also when a part fails.
times=()
part() {
  local name=$1 start=$SECONDS
  shift
  local status=0
  "$@" || status=$?
  times+=("$(printf '  %-20s %5d s' "$name" $((SECONDS - start)))")
  if [ $status -ne 0 ]; then
    times+=("  ($name failed)")
    exit $status
  fi
}
print_times() {
  echo "Time taken:"
  printf '%s\n' "${times[@]}"
}
trap print_times EXIT

part "installed packages" "$top/scripts/install-deps.sh" --test
# Every warning is an error here (a build with tests is so by default; said
# outright, as the folders may have been configured otherwise before). The
# program's own build (run.sh, the package) keeps warnings warnings.
strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
part "build" "$top/scripts/build.sh" "$top/build" -DKOL_BUILD_TESTS=ON -DKOL_BUILD_BENCH=ON \
  "${strict[@]}"
export QT_QPA_PLATFORM=offscreen
part "tests" ctest --test-dir "$top/build" --output-on-failure --timeout 600 -j "$(nproc)"

# The Debian package (a Release build of the program alone, in build-release/),
# where this machine has Debian's package tools.
if command -v dpkg-deb >/dev/null; then
  part "package check" "$top/tests/package/check_package.sh"
fi

part "ASan build" "$top/scripts/build.sh" "$top/build-asan" -DKOL_SANITIZE=ON \
  -DKOL_BUILD_UI=ON -DKOL_BUILD_BENCH=OFF "${strict[@]}"
# The one leak left at exit by libdbus-1, outside our code, is suppressed by
# name; any other leak still fails.
part "ASan tests" \
  env LSAN_OPTIONS="suppressions=$top/scripts/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  ctest --test-dir "$top/build-asan" --output-on-failure --timeout 900 -j "$(nproc)"

# ThreadSanitizer, which catches two threads at the same memory without an
# order between them (the row workers, the background writes), on the tests
# of the core, files and pages alone, so that it builds little. Qt decodes and
# converts images on threads of its own, ordered by means ThreadSanitizer
# cannot see in Debian's uninstrumented libraries; their own calls are let be,
# while every access of our code is checked.
part "TSan build" "$top/scripts/build.sh" "$top/build-tsan" -DKOL_SANITIZE_THREADS=ON \
  -DKOL_BUILD_UI=OFF -DKOL_BUILD_BENCH=OFF "${strict[@]}"
part "TSan tests" \
  env TSAN_OPTIONS="ignore_noninstrumented_modules=1${TSAN_OPTIONS:+:$TSAN_OPTIONS}" \
  ctest --test-dir "$top/build-tsan" --output-on-failure --timeout 900 -j "$(nproc)"
