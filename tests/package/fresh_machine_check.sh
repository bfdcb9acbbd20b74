#!/usr/bin/env bash
# The package on a machine, as a family uses it:
#   fresh_machine_check.sh <kolorashka_*.deb> [screenshot.xwd]
# Run as root, best on a fresh Debian 12 (a new virtual machine, or
# `docker run -it -v "$PWD":/src debian:12`). It installs the package with
# apt, as a parent would, makes a new user with an empty home, starts
# "Колорашка" from its menu entry (gio launch, as a desktop's menu does) on an
# X server with openbox, colours the picture with a real click, closes the
# window, and removes the package: the child's coloured picture must stay in
# the home. The user and the X server are taken away at the end.
set -uo pipefail
deb=$(readlink -f "$1")
screenshot=${2:-}
app_id=io.github.kolorashka.kolorashka
user=kolorashka-check
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
[ "$(id -u)" -eq 0 ] || {
  echo "run as root" >&2
  exit 2
}

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# The desktop around the program: an X server, a window manager, a menu's
# launcher, and tools that give real input and read the window's properties.
apt-get install -y -qq xvfb openbox xdotool x11-utils x11-apps libglib2.0-bin netpbm >/dev/null
apt-get install -y -qq "$deb" >/dev/null || {
  echo "FAILED: apt-get install $deb"
  exit 1
}

userdel -r "$user" >/dev/null 2>&1
useradd -m "$user"
home=$(getent passwd "$user" | cut -d: -f6)
started=()
xvfb=
cleanup() {
  # The program ends with the X server's connection.
  kill "${started[@]}" $xvfb 2>/dev/null
  wait "${started[@]}" $xvfb 2>/dev/null
  for _ in $(seq 20); do
    pgrep -u "$user" >/dev/null || break
    sleep 0.5
  done
  userdel -r "$user" >/dev/null 2>&1 || echo "could not remove the user $user" >&2
}
trap cleanup EXIT
# Xvfb takes a display no other server holds and says which; -noreset keeps
# it from starting afresh whenever its last client goes.
displays=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displays" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
  [ -s "$displays" ] && break
  sleep 0.2
done
display=:$(head -1 "$displays")
rm -f "$displays"
as_user() {
  runuser -u "$user" -- env -i HOME="$home" USER="$user" PATH=/usr/bin:/bin \
    LANG=C.UTF-8 DISPLAY="$display" "$@"
}
# In the background, as a process of its own that can be ended by its id.
start_as_user() {
  (exec runuser -u "$user" -- env -i HOME="$home" USER="$user" PATH=/usr/bin:/bin \
    LANG=C.UTF-8 DISPLAY="$display" "$@" >/dev/null 2>&1) &
  started+=($!)
}
[ "$display" != : ] || {
  echo "FAILED: Xvfb did not start"
  exit 1
}
# The first key xdotool sends makes the X server take the keyboard map of
# xdotool's device; openbox answers such a change by dropping and taking
# again every key it binds, and the F4 of an Alt+F4 pressed meanwhile would
# reach the window. One key before openbox starts takes the map for good.
as_user xdotool key shift
start_as_user openbox
# Openbox names its check window early in its start, but a window mapped
# before the end of the start stays unframed and unmapped until some later
# event reaches openbox. The last step of its start gives the input focus to
# the check window. A busy machine may take a while.
openbox_ready=0
for _ in $(seq 300); do
  check=$(as_user xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*$')
  focus=$(as_user xdotool getwindowfocus -f 2>/dev/null)
  if [ -n "$check" ] && [ "$focus" = "$((check))" ]; then
    openbox_ready=1
    break
  fi
  sleep 0.1
done
if [ $openbox_ready -eq 0 ]; then
  fail "openbox did not finish starting within 30 s"
  exit 1
fi

# From the menu: the desktop entry, started as a desktop's menu starts it.
start_as_user gio launch "/usr/share/applications/$app_id.desktop"
window=
for _ in $(seq 60); do
  window=$(as_user xdotool search --name '^Колорашка v' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.5
done
if [ -z "$window" ]; then
  fail "no window of Колорашка appeared"
  exit 1
fi
sleep 2
title=$(as_user xdotool getwindowname "$window")
grep -q 'car.gif' <<<"$title" || fail "the first picture is not car: $title"
wm_class=$(as_user xprop -id "$window" WM_CLASS)
grep -q '"kolorashka"' <<<"$wm_class" ||
  fail "WM_CLASS does not match StartupWMClass=kolorashka: $wm_class"
folder=$home/.local/share/kolorashka
[ -d "$folder/Img/Help" ] || fail "the launcher made no program folder in the home"

# A click in the middle of the picture fills an area with the start colour.
eval "$(as_user xdotool getwindowgeometry --shell "$window")"
as_user xdotool mousemove --window "$window" $((WIDTH / 3)) $((HEIGHT / 2)) click 1
sleep 1
[ -n "$screenshot" ] && as_user xwd -root -silent >"$screenshot"
as_user xdotool windowactivate --sync "$window" key alt+F4
for _ in $(seq 20); do
  as_user xdotool search --name '^Колорашка v' >/dev/null 2>&1 || break
  sleep 0.5
done
saved=$folder/Гость/car.gif
saved_before_removal=0
[ -s "$saved" ] && saved_before_removal=1
[ $saved_before_removal -eq 1 ] || fail "closing saved no coloured car in $saved"
# The start colour, 0x008000, is in the saved picture.
giftopnm "$saved" 2>/dev/null | ppmhist -noheader 2>/dev/null | grep -qE '^ +0 +128 +0[[:space:]]' ||
  fail "the click coloured nothing in $saved"

apt-get remove -y -qq kolorashka >/dev/null || fail "apt-get remove kolorashka"
[ ! -e /usr/bin/kolorashka ] || fail "the program is still installed"
# Only a picture that was there can be lost by the removal.
[ $saved_before_removal -eq 0 ] || [ -s "$saved" ] || fail "removing the package took the child's picture"

[ $failed -eq 0 ] && echo "the package installs, starts from its menu entry and leaves the pictures"
exit $failed
