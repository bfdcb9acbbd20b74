#!/usr/bin/env bash
# scripts/install-deps.sh must leave apt alone when every package it names is
# installed (the test command has installed them before the tests run), and
# every name in its lists must be a real package. apt-get and sudo are
# replaced by stand-ins that record a call.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
for tool in apt-get sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit 1\n' "$tool" "$stubs" >"$stubs/$tool"
  chmod +x "$stubs/$tool"
done

failed=0
for options in "" "--test"; do
  # shellcheck disable=SC2086
  if ! PATH="$stubs:$PATH" bash "$top/scripts/install-deps.sh" $options >"$stubs/out" 2>&1; then
    echo "install-deps.sh $options failed:"
    cat "$stubs/out"
    failed=1
  fi
  if [ -e "$stubs/calls" ]; then
    echo "install-deps.sh $options ran apt although everything is installed:"
    cat "$stubs/out" "$stubs/calls"
    rm -f "$stubs/calls"
    failed=1
  fi
done

# A virtual package has no version of its own to install.
names=$(sed -n '/^[a-z_]*_packages=(/,/^)/p' "$top/scripts/install-deps.sh" |
  grep -v '=(\|^)' | sed 's/#.*//' | tr -s ' \n' '\n' | grep . || true)
# shellcheck disable=SC2086
real=$(apt-cache show --no-all-versions $names 2>/dev/null | sed -n 's/^Package: //p')
for name in $names; do
  if ! grep -qx "$name" <<<"$real"; then
    echo "$name is no real package"
    failed=1
  fi
done
exit $failed
