#!/usr/bin/env bash
# Starts Kolorashka in a writable program folder of the current user
# (~/.local/share/kolorashka unless KOLORASHKA_FOLDER names another).
# On first use the folder's Img is filled from the installed pictures; later
# starts leave it alone, so saved pictures, sys.ini and a parent's own
# templates are never overwritten and removed templates stay removed.
set -euo pipefail
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
program=${KOLORASHKA_PROGRAM:-$here/../lib/kolorashka/kolorashka}
pictures=${KOLORASHKA_PICTURES:-$here/../share/kolorashka/Img}
folder=${KOLORASHKA_FOLDER:-${XDG_DATA_HOME:-$HOME/.local/share}/kolorashka}

# The program answers these on the terminal and needs no program folder for it.
for argument in "$@"; do
  case "$argument" in
    -h | --help | --help-all | -v | --version) exec -a kolorashka "$program" "$@" ;;
  esac
done

mkdir -p "$folder"
if [ ! -e "$folder/Img" ]; then
  # Copy beside the final place and rename, so that an interrupted first
  # start never leaves a half-filled Img that later starts would keep.
  partial="$folder/Img.partial.$$"
  rm -rf "$partial"
  mkdir -p "$partial"
  if [ -d "$pictures" ]; then
    cp -R "$pictures/." "$partial/"
  fi
  # Two starts at once (a double click in the menu) both fill a copy; the
  # first to rename wins, and the other's copy is not needed.
  if ! mv -T "$partial" "$folder/Img" 2>/dev/null; then
    rm -rf "$partial"
    [ -d "$folder/Img" ] || { echo "kolorashka: cannot make $folder/Img" >&2; exit 1; }
  fi
fi
cd "$folder"
exec -a kolorashka "$program" "$@"
