#!/usr/bin/env bash
# scripts/check-include-layers.sh on small trees of sources, one include each:
# an include of a folder above or beside is refused, one of a folder below is
# not, and the core may include no Qt header.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# verdict | source file | its include line
cases='
ok  | ui/application/windows.cpp | #include "ui/main_window/main_window.h"
ok  | ui/main_window/palette.cpp  | #include "ui/palette/palette_panel.h"
ok  | ui/main_window/prompt.cpp   | #include "ui/windows/prompt_panel.h"
ok  | ui/palette/square.cpp       | #include "ui/widgets/click_label.h"
ok  | ui/widgets/cursor.cpp       | #include "core/raster.h"
ok  | ui/windows/import.cpp       | #include "pages/line_art.h"
ok  | pages/page.cpp              | #include "files/raster_image.h"
ok  | files/codec.cpp             | #include <QImage>
ok  | files/codec.cpp             | #include "core/raster.h"
ok  | core/fill.h                 | #include <vector>
ok  | core/fill.cpp               | #include "core/raster.h"
ok  | app/main.cpp                | #include "ui/application/application_windows.h"
ok  | ui/main_window/files.cpp    | #include "session/picture_session.h"
ok  | session/session.cpp         | #include "files/picture_opening.h"
bad | ui/widgets/bar.h            | #include "ui/main_window/main_window.h"
bad | ui/widgets/bar.h            | #include <ui/palette/palette_panel.h>
bad | ui/palette/panel.cpp        | #include "ui/windows/help_window.h"
bad | ui/windows/help.cpp         | #include "ui/palette/palette_panel.h"
bad | ui/main_window/menu.cpp     | #include "ui/application/application_windows.h"
bad | ui/gallery/grid.cpp         | #include "core/raster.h"
bad | pages/page.cpp              | #include "ui/widgets/design_font.h"
bad | files/codec.cpp             | #include "pages/line_art.h"
bad | files/codec.cpp             | #include "session/picture_session.h"
bad | session/session.cpp         | #include "pages/line_art.h"
bad | session/session.cpp         | #include "ui/widgets/design_font.h"
bad | ui/windows/help.cpp         | #include "session/picture_session.h"
bad | core/fill.h                 | #include "files/raster_image.h"
bad | core/fill.h                 | #include <QString>
bad | core/fill.cpp               | #  include <QtCore/QVector>
bad | core/fill.cpp               | #include <qglobal.h>
'

failed=0
while IFS='|' read -r verdict file line; do
  verdict=$(echo "$verdict" | xargs)
  [ -n "$verdict" ] || continue
  file=$(echo "$file" | xargs)
  line=${line# }
  tree=$work/tree
  rm -rf "$tree"
  mkdir -p "$tree"/{core,files,pages,session,app} "$tree"/ui/{application,main_window,palette,windows,widgets}
  mkdir -p "$(dirname "$tree/$file")"
  printf '#pragma once\n\n%s\n' "$line" >"$tree/$file"
  status=0
  bash "$top/scripts/check-include-layers.sh" "$tree" >"$work/out" 2>&1 || status=$?
  if [ "$verdict" = ok ] && [ "$status" -ne 0 ]; then
    echo "refused in $file: $line"
    cat "$work/out"
    failed=1
  elif [ "$verdict" = bad ] && { [ "$status" -ne 1 ] || ! grep -q "$file" "$work/out"; }; then
    echo "not refused in $file (exit status $status): $line"
    cat "$work/out"
    failed=1
  fi
done <<<"$cases"
exit $failed
