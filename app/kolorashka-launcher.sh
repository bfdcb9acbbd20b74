#!/usr/bin/env bash
# Starts Kolorashka in a writable program folder of the current user.
# The program folder is filled from the shipped pictures on first use; files
# that are already there (saved pictures, sys.ini, a parent's own templates)
# are never overwritten.
set -euo pipefail
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
program=${KOLORASHKA_PROGRAM:-$here/../lib/kolorashka/kolorashka}
pictures=${KOLORASHKA_PICTURES:-$here/../share/kolorashka/Img}
folder=${KOLORASHKA_FOLDER:-${XDG_DATA_HOME:-$HOME/.local/share}/kolorashka}

mkdir -p "$folder/Img"
if [ -d "$pictures" ]; then
  cp -rn "$pictures/." "$folder/Img/"
fi
cd "$folder"
exec "$program" "$@"
