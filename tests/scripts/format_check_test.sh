#!/usr/bin/env bash
# scripts/check-format.sh in a small git repository of its own: it passes on
# main and on a branch whose changes are formatted, whatever the files nobody
# touched look like; it fails on a badly formatted file that a commit, the
# working tree or a new file brings; it skips where there is nothing to compare.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
if ! command -v git >/dev/null; then
  echo "git is missing"
  exit 77
fi
work=$(mktemp -d)
# The repository made here must not be taken for part of one around it.
export GIT_CEILING_DIRECTORIES=$work
trap 'rm -rf "$work"' EXIT
repo=$work/repo
mkdir -p "$repo/scripts"
cp "$top/scripts/check-format.sh" "$repo/scripts/"
cp "$top/.clang-format" "$repo/"

formatted='int Twice(int value)
{
    return 2 * value;
}
'
unformatted='int Twice(int value) { return 2*value; }
'
in_repo() { git -C "$repo" -c user.name=test -c user.email=test@example.org "$@"; }

failed=0
# expect STATUS WHAT: runs the check and compares its exit status.
expect() {
  local status=0
  bash "$repo/scripts/check-format.sh" >"$work/out" 2>&1 || status=$?
  if [ "$status" -ne "$1" ]; then
    echo "$2: exit status $status, expected $1; it said:"
    cat "$work/out"
    failed=1
  fi
}

expect 77 "outside a git checkout"
in_repo init -q -b trunk
printf '%s' "$formatted" >"$repo/kept.cpp"
printf '%s' "$unformatted" >"$repo/old.h"
in_repo add -A
in_repo commit -q -m start
expect 77 "without a branch main"

in_repo branch -q -m trunk main
expect 0 "on main, with an old badly formatted file nobody changed"

in_repo checkout -q -b work
printf '%s' "$formatted" >"$repo/new.cpp"
expect 0 "a new formatted file"
printf '%s' "$unformatted" >"$repo/new.cpp"
expect 1 "a new badly formatted file"
in_repo add -A
in_repo commit -q -m new
expect 1 "a badly formatted file committed on the branch"
if ! grep -q new.cpp "$work/out"; then
  echo "the failure does not name new.cpp:"
  cat "$work/out"
  failed=1
fi
printf '%s' "$formatted" >"$repo/new.cpp"
expect 0 "the file formatted in the working tree"
printf '%s' "$unformatted" >"$repo/kept.cpp"
expect 1 "an unformatted change to a file that was formatted"
rm "$repo/kept.cpp" "$repo/old.h"
expect 0 "badly formatted files deleted"
exit $failed
