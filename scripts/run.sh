#!/usr/bin/env bash
# Installs what the program needs when it is missing, builds the program alone
# (a Release build, no tests and no benchmark) into build-release/, and starts
# Kolorashka on the bundled pictures in the program folder workdir/ of this
# checkout (kept between runs).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build-release" -DCMAKE_BUILD_TYPE=Release \
  -DKOL_BUILD_TESTS=OFF -DKOL_BUILD_BENCH=OFF
KOLORASHKA_PROGRAM="$top/build-release/app/kolorashka" \
KOLORASHKA_PICTURES="$top/build-release/Img" \
KOLORASHKA_FOLDER="$top/workdir" \
  exec "$top/app/kolorashka-launcher.sh"
