#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmark. The figures are
# printed at the end as "NAME: ratio_vs_REFERENCE = X.XX" (lower is better).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" --test
"$top/scripts/build.sh" "$top/build" -DKOL_BUILD_TESTS=ON -DKOL_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
"$top/build/bench/kolorashka_bench" "$@"
