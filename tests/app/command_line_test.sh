#!/usr/bin/env bash
# The program and its launcher on the command line:
#   command_line_test.sh <program> <version> <Img folder>
# --help and --version answer on the terminal without a display and without
# touching the home folder; anything else the program does not take is
# refused; without arguments the launcher fills a new user's program folder
# and starts the program there, one program to a folder.
set -uo pipefail
program=$(readlink -f "$1")
version=$2
pictures=$(readlink -f "$3")
launcher=$(cd "$(dirname "$0")/../../app" && pwd)/kolorashka-launcher.sh
scratch=$(mktemp -d)
trap 'umount "$scratch/readonly" 2>/dev/null; rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

# Runs a command with an empty home, no display and no Qt platform named, so
# that the program could make no window if it tried.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG=C.UTF-8 HOME="$scratch/home" \
    KOLORASHKA_PROGRAM="$program" KOLORASHKA_PICTURES="$pictures" \
    timeout 20 "$@" >"$scratch/out" 2>"$scratch/err"
}

for command in "$program" "$launcher"; do
  rm -rf "$scratch/home" && mkdir "$scratch/home"
  run "$command" --version
  status=$?
  [ $status -eq 0 ] || fail "$command --version: exit status $status: $(cat "$scratch/err")"
  [ "$(cat "$scratch/out")" = "Колорашка $version" ] ||
    fail "$command --version printed: $(cat "$scratch/out")"

  for option in --help -h; do
    run "$command" "$option"
    status=$?
    [ $status -eq 0 ] || fail "$command $option: exit status $status"
    grep -q -- '--version' "$scratch/out" || fail "$command $option lists no --version"
    grep -q 'Раскраска для детей' "$scratch/out" || fail "$command $option does not say what it is"
  done
  [ -z "$(ls -A "$scratch/home")" ] || fail "$command --help and --version wrote into the home folder"
done

# The language: the desktop's, then the settings file of the program folder
# (the current directory), then --lang, each over the one before.
rm -rf "$scratch/home" && mkdir -p "$scratch/home/Img"
answer() { (cd "$scratch/home" && run "$@") && cat "$scratch/out"; }
[ "$(answer env LANG=en_GB.UTF-8 "$program" --version)" = "Kolorashka $version" ] ||
  fail "an English desktop: $(cat "$scratch/out" "$scratch/err")"
grep -q 'A colouring book for children' <<<"$(answer env LANG=en_GB.UTF-8 "$program" --help)" ||
  fail "no English help on an English desktop"
printf '[WINDOW]\r\nName=Маша\r\n[INTERFACE]\r\nLanguage=en\r\n' >"$scratch/home/Img/sys.ini"
[ "$(answer "$program" --version)" = "Kolorashka $version" ] ||
  fail "Language=en in sys.ini: $(cat "$scratch/out" "$scratch/err")"
[ "$(answer "$program" --lang ru --version)" = "Колорашка $version" ] ||
  fail "--lang ru over the settings: $(cat "$scratch/out" "$scratch/err")"
rm "$scratch/home/Img/sys.ini"
[ "$(answer "$program" --lang en --version)" = "Kolorashka $version" ] ||
  fail "--lang en: $(cat "$scratch/out" "$scratch/err")"
(cd "$scratch/home" && run "$program" --lang xx --version)
status=$?
[ $status -eq 1 ] && grep -q 'xx' "$scratch/err" && grep -q 'ru, en' "$scratch/err" ||
  fail "--lang xx: exit status $status: $(cat "$scratch/out" "$scratch/err")"

# What the program does not take ends it with a message, before any window.
for arguments in "--colour=red" "picture.bmp"; do
  env QT_QPA_PLATFORM=offscreen timeout 20 "$program" $arguments >"$scratch/out" 2>"$scratch/err"
  status=$?
  [ $status -eq 1 ] || fail "$program $arguments: exit status $status, not 1"
  name=${arguments#--}
  grep -q "${name%%=*}" "$scratch/err" || fail "$program $arguments: no message naming it"
done

# A new user: the launcher makes the program folder and starts the program
# there; it is ended once it has made the user's folder.
rm -rf "$scratch/home" && mkdir "$scratch/home"
env -u XDG_DATA_HOME HOME="$scratch/home" QT_QPA_PLATFORM=offscreen \
  KOLORASHKA_PROGRAM="$program" KOLORASHKA_PICTURES="$pictures" \
  "$launcher" >"$scratch/out" 2>"$scratch/err" &
started=$!
folder=$scratch/home/.local/share/kolorashka
for _ in $(seq 600); do
  [ -e "$folder/Гость" ] && break
  kill -0 $started 2>/dev/null || break
  sleep 0.1
done
if kill -0 $started 2>/dev/null; then
  kill $started
  wait $started 2>/dev/null
else
  wait $started
  fail "the launcher's program ended by itself ($?): $(cat "$scratch/err")"
fi
diff -r "$pictures" "$folder/Img" >/dev/null || fail "the launcher did not copy the pictures"
[ -e "$folder/Гость" ] || fail "the program did not start in its folder $folder"
# Two starts at once on a new user's folder, as a double click in a menu
# makes them: both fill Img, one program runs and the other hands over to it
# and ends by itself with 0.
rm -rf "$scratch/home" && mkdir "$scratch/home"
starts=()
for n in 1 2; do
  env -u XDG_DATA_HOME HOME="$scratch/home" QT_QPA_PLATFORM=offscreen \
    KOLORASHKA_PROGRAM="$program" KOLORASHKA_PICTURES="$pictures" \
    "$launcher" >"$scratch/out$n" 2>"$scratch/err$n" &
  starts+=($!)
done
# The one that hands over ends first; the other is ended here once it has.
ended=
for _ in $(seq 600); do
  for pid in "${starts[@]}"; do
    kill -0 "$pid" 2>/dev/null || ended=$pid
  done
  [ -n "$ended" ] && break
  sleep 0.1
done
running=()
for pid in "${starts[@]}"; do
  [ "$pid" = "$ended" ] || running+=("$pid")
done
handed_over=none
if [ -n "$ended" ]; then
  wait "$ended"
  handed_over=$?
fi
still_running=0
for pid in "${running[@]}"; do
  kill -0 "$pid" 2>/dev/null && still_running=$((still_running + 1))
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done
[ "$handed_over" = 0 ] && [ $still_running -eq 1 ] ||
  fail "two starts at once: the first to end gave $handed_over, $still_running kept running," \
    "not one handing over (0) and one running: $(cat "$scratch/err1" "$scratch/err2")"
diff -r "$pictures" "$folder/Img" >/dev/null || fail "two starts at once left Img incomplete"
leftover=$(find "$folder" -maxdepth 1 -name 'Img.partial.*')
[ -z "$leftover" ] || fail "two starts at once left $leftover"
# A program folder that takes no lock file (a read-only disk) still opens.
readonly_folder=$scratch/readonly
mkdir -p "$readonly_folder"
if mount -t tmpfs -o size=8m tmpfs "$readonly_folder" 2>/dev/null; then
  cp -R "$pictures" "$readonly_folder/Img"
  mount -o remount,ro "$readonly_folder"
  (cd "$readonly_folder" && env QT_QPA_PLATFORM=offscreen timeout 5 "$program" \
    >"$scratch/out" 2>"$scratch/err")
  status=$?
  umount "$readonly_folder"
  [ $status -eq 124 ] ||
    fail "the program on a read-only folder ended by itself ($status): $(cat "$scratch/err")"
else
  echo "skipped the read-only program folder: no tmpfs can be mounted here (needs root)"
fi
exit $failed
