#!/usr/bin/env bash
# Starts the sanitizer build of the program on a real X server (Xvfb with
# openbox), closes it the way a user does (Alt+F4) and passes only when it
# exits cleanly: the sanitizers end a run that leaked or misbehaved with a
# failure code. Usage: run_under_x_test.sh PROGRAM PICTURES_FOLDER
set -euo pipefail
program=$1
pictures=$2
for tool in Xvfb openbox xdotool xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing; skipped"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to fd 3. Without -noreset
# it would start afresh each time its last client goes, as the key below does,
# and openbox, connecting meanwhile, could find no display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
read -r display <"$work/display"
export DISPLAY=:$display
# The first key xdotool sends makes the X server take the keyboard map of
# xdotool's device; openbox answers such a change by dropping and taking
# again every key it binds, and the F4 of an Alt+F4 pressed meanwhile would
# reach the window. One key before openbox starts takes the map for good.
xdotool key shift
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# The last step of openbox's start gives the input focus to its check window;
# a window mapped before that may stay unframed.
openbox_ready=0
for _ in $(seq 600); do
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*$' || true)
  focus=$(xdotool getwindowfocus -f 2>/dev/null || true)
  if [ -n "$check" ] && [ "$focus" = "$((check))" ]; then
    openbox_ready=1
    break
  fi
  sleep 0.1
done
if [ $openbox_ready -eq 0 ]; then
  echo "openbox did not finish starting within 60 s"
  cat "$work/openbox.log"
  exit 1
fi

mkdir "$work/program"
cp -R "$pictures" "$work/program/Img"
cd "$work/program"
# In Russian whatever the machine's language, as the caption below is read.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" \
  >"$work/program.log" 2>&1 &
program_pid=$!

# The caption names the picture once the first activation has opened it.
window=$(timeout 60 xdotool search --sync --name "^Колорашка v.*файл:" | head -n 1)
xdotool windowactivate --sync "$window" key alt+F4

status=0
for _ in $(seq 600); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
  echo "the program did not end after Alt+F4"
  kill "$program_pid"
  status=1
fi
wait "$program_pid" || status=$?
grep -v "XGetInputFocus returned" "$work/program.log" || true
echo "exit status $status"
exit "$status"
