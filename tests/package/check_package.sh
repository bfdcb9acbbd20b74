#!/usr/bin/env bash
# Makes the Debian package with scripts/package.sh and checks it as dpkg sees
# it (dpkg-deb -f, -c, -x): its fields and dependencies, that it holds exactly
# the files of an installed Kolorashka under /usr, a stripped Release program
# and at most 3 MB of pictures, a desktop entry and metainfo that the
# desktop's own validators pass without a remark, and a program and launcher
# that answer --version from the unpacked tree. Also that the build behind it
# holds no test and no test library.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
app_id=io.github.kolorashka.kolorashka
icon_sizes="16 22 24 32 48 64 128 256"
version=$(sed -n 's/^project(Kolorashka VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

deb=$("$top/scripts/package.sh") || {
  echo "FAILED: scripts/package.sh"
  exit 1
}
echo "checking $deb"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kolorashka ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project is $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "Architecture: $(field Architecture)"
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6network6 libgif7 \
  libjpeg62-turbo libc6 qt6-image-formats-plugins; do
  grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
if grep -qiE -- '-dev|gtest|gmock|benchmark|opencv' <<<"$depends"; then
  fail "Depends names a build or test package: $depends"
fi
grep -q qt6-translations-l10n <<<"$(field Recommends)" ||
  fail "Recommends lacks Qt's Russian texts: $(field Recommends)"
grep -q 'License: MIT' <<<"$(field Description)" || fail "the description names no license"

# Exactly the files of an installed program, nothing of the build.
{
  echo ./usr/bin/kolorashka
  echo ./usr/lib/kolorashka/kolorashka
  echo "./usr/share/applications/$app_id.desktop"
  echo "./usr/share/metainfo/$app_id.metainfo.xml"
  echo ./usr/share/doc/kolorashka/copyright
  echo "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  for size in $icon_sizes; do
    echo "./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
  done
  grep -E '^[a-z0-9_]+[[:space:]]' "$top/assets/pictures/pictures.txt" |
    while read -r name kind; do
      extension=bmp
      [ "$kind" = gif ] && extension=gif
      echo "./usr/share/kolorashka/Img/$name.$extension"
      echo "./usr/share/kolorashka/Img/Help/$name.bmp"
    done
  for translation in "$top"/translations/kolorashka_*.ts; do
    name=$(basename "$translation" .ts)
    echo "./usr/share/kolorashka/translations/$name.qm"
  done
} | sort >"$scratch/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$scratch/listed"
diff "$scratch/expected" "$scratch/listed" >"$scratch/diff" ||
  fail "the package's files differ from an installed program's (< missing, > extra):
$(cat "$scratch/diff")"
dpkg-deb -c "$deb" | awk '{print $2}' | grep -vx root/root >/dev/null &&
  fail "files not owned by root"

dpkg-deb -x "$deb" "$scratch/root"
root=$scratch/root

# A stripped Release program that needs no test library.
program=$root/usr/lib/kolorashka/kolorashka
file "$program" | grep -q ', stripped' || fail "the program is not stripped: $(file "$program")"
[ "$(stat -c %s "$program")" -lt 2000000 ] || fail "the program takes $(stat -c %s "$program") bytes"
needed=$(readelf -d "$program" | grep NEEDED)
if grep -qiE 'gtest|gmock|benchmark|opencv|Qt6Test' <<<"$needed"; then
  fail "the program links a test library: $needed"
fi
build=$top/build-release
if grep -qiE 'gtest|libbenchmark|opencv' "$build/build.ninja"; then
  fail "the Release build behind the package builds tests or the benchmark"
fi

# The pictures every user's home receives.
bytes=$(find "$root/usr/share/kolorashka/Img" -type f -printf '%s\n' | awk '{s += $1} END {print s}')
[ "$bytes" -le 3000000 ] || fail "the pictures take $bytes bytes"

# The icons have the sizes their folders say.
for size in $icon_sizes; do
  file "$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png" |
    grep -q "PNG image data, $size x $size," || fail "the ${size}x$size icon is not $size px"
done

# The desktop entry and the metainfo, as the desktop's validators see them.
desktop=$root/usr/share/applications/$app_id.desktop
remarks=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
for line in "Exec=/usr/bin/kolorashka" "Icon=$app_id" "StartupWMClass=kolorashka" \
  "Name=Колорашка"; do
  grep -qx "$line" "$desktop" || fail "the desktop entry lacks $line"
done
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
remarks=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) ||
  fail "appstreamcli validate failed: $remarks"
if grep -qE '^[EWIP]:' <<<"$remarks"; then
  fail "appstreamcli validate: $remarks"
fi
for line in "<id>$app_id</id>" "<project_license>MIT</project_license>" \
  "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "<release version=\"$version\""; do
  grep -qF "$line" "$metainfo" || fail "the metainfo lacks $line"
done
for tag in name summary; do
  grep -q "<$tag xml:lang=\"ru\">" "$metainfo" || fail "the metainfo has no Russian $tag"
done
cmp -s "$top/LICENSE" "$root/usr/share/doc/kolorashka/copyright" ||
  fail "the copyright file is not the LICENSE"
grep -q '^MIT License' "$top/LICENSE" || fail "LICENSE is not the MIT license"

# The unpacked program answers as the installed one would, in the desktop's
# language: it finds its translations beside its pictures, and the launcher
# finds it beside itself.
for command in "$program" "$root/usr/bin/kolorashka"; do
  for language in C.UTF-8:Колорашка en_GB.UTF-8:Kolorashka; do
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL \
      -u LC_MESSAGES LANG="${language%%:*}" HOME="$scratch/home" "$command" --version 2>&1)
    [ "$answer" = "${language#*:} $version" ] ||
      fail "$command --version under LANG=${language%%:*}: $answer"
  done
done

[ $failed -eq 0 ] && echo "the package is sound: $deb"
exit $failed
