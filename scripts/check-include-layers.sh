#!/usr/bin/env bash
# Fails when a source folder includes a header of a folder that is not below
# it, or when core/ includes a Qt header. The layers, from the top:
#   app -> ui/application -> ui/main_window -> ui/palette, ui/windows
#   -> ui/widgets -> pages -> files -> core
# (ui/palette and ui/windows know nothing of each other), and the picture
# session, used by the main window and above it: session -> files -> core
# (it knows nothing of pages/, nor pages/ of it). A header of the
# same folder is always fine. Checks the checkout it belongs to, or the
# folder given as $1.
set -euo pipefail
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$top"

# What each folder may include besides itself.
declare -A below=(
  [core]=""
  [files]="core"
  [pages]="files core"
  [session]="files core"
  [ui/widgets]="pages files core"
  [ui/palette]="ui/widgets pages files core"
  [ui/windows]="ui/widgets pages files core"
  [ui/main_window]="ui/palette ui/windows ui/widgets session pages files core"
  [ui/application]="ui/main_window ui/palette ui/windows ui/widgets session pages files core"
  [app]="ui/application ui/main_window ui/palette ui/windows ui/widgets session pages files core"
)
ours='(core|files|pages|session|ui|app)/[^">]*'
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'

failed=0
while IFS= read -r -d '' file; do
  folder=${file%/*}
  if [ -z "${below[$folder]+known}" ]; then
    echo "$file: the folder $folder has no place among the layers (see $0)"
    failed=1
    continue
  fi
  while IFS= read -r found; do
    [[ $found =~ ^([0-9]+):.*[\"\<]($ours)[\"\>] ]]
    line=${BASH_REMATCH[1]}
    header=${BASH_REMATCH[2]}
    used=${header%/*}
    if [ "$used" != "$folder" ] && [[ " ${below[$folder]} " != *" $used "* ]]; then
      echo "$file:$line: $folder may not include $header"
      failed=1
    fi
  done < <(grep -nE "$include[\"<]$ours[\">]" "$file" || true)
done < <(find core files pages session ui app -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print0)

# The core is plain C++; Qt headers are named Q... (and, the old way, q....h).
if grep -rnE "$include[\"<](Q|q[a-z0-9_]*\\.h)" core; then
  echo "core/ includes no Qt header."
  failed=1
fi
if [ "$failed" -ne 0 ]; then
  echo "Each folder includes only the folders below it (see CODING_STYLE.md, Layers)." >&2
fi
exit $failed
