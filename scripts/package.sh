#!/usr/bin/env bash
# Makes the Debian package: installs what is missing, builds the program alone
# (Release, no tests) into build-release/ and packs it with CPack, stripped,
# its dependencies taken from the shared libraries. Prints the package's path.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-release
"$top/scripts/install-deps.sh" --package
"$top/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release \
  -DKOL_BUILD_TESTS=OFF -DKOL_BUILD_BENCH=OFF >&2
rm -f "$build"/kolorashka_*.deb
(cd "$build" && cpack -G DEB >&2)
ls "$build"/kolorashka_*.deb
