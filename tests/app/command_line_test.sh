#!/usr/bin/env bash
# The program and its launcher on the command line:
#   command_line_test.sh <program> <version> <Img folder>
# --help and --version answer on the terminal without a display and without
# touching the home folder; anything else the program does not take is
# refused; without arguments the launcher fills a new user's program folder
# and starts the program there.
set -uo pipefail
program=$(readlink -f "$1")
version=$2
pictures=$(readlink -f "$3")
launcher=$(cd "$(dirname "$0")/../../app" && pwd)/kolorashka-launcher.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

# Runs a command with an empty home, no display and no Qt platform named, so
# that the program could make no window if it tried.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch/home" \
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

# What the program does not take ends it with a message, before any window.
for arguments in "--colour=red" "picture.bmp"; do
  env QT_QPA_PLATFORM=offscreen timeout 20 "$program" $arguments >"$scratch/out" 2>"$scratch/err"
  status=$?
  [ $status -eq 1 ] || fail "$program $arguments: exit status $status, not 1"
  name=${arguments#--}
  grep -q "${name%%=*}" "$scratch/err" || fail "$program $arguments: no message naming it"
done

# A new user: the launcher makes the program folder and starts the program
# there (it runs until the timeout ends it).
rm -rf "$scratch/home" && mkdir "$scratch/home"
env -u XDG_DATA_HOME HOME="$scratch/home" QT_QPA_PLATFORM=offscreen \
  KOLORASHKA_PROGRAM="$program" KOLORASHKA_PICTURES="$pictures" \
  timeout 5 "$launcher" >"$scratch/out" 2>"$scratch/err"
status=$?
[ $status -eq 124 ] || fail "the launcher's program ended by itself ($status): $(cat "$scratch/err")"
folder=$scratch/home/.local/share/kolorashka
diff -r "$pictures" "$folder/Img" >/dev/null || fail "the launcher did not copy the pictures"
[ -e "$folder/Гость" ] || fail "the program did not start in its folder $folder"
exit $failed
