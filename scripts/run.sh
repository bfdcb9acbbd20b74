#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kolorashka on the bundled
# pictures, in the program folder workdir/ of this checkout (kept between runs).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build"
KOLORASHKA_PROGRAM="$top/build/app/kolorashka" \
KOLORASHKA_PICTURES="$top/build/Img" \
KOLORASHKA_FOLDER="$top/workdir" \
  exec "$top/app/kolorashka-launcher.sh"
