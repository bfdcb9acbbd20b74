#!/usr/bin/env bash
# Fails when a C or C++ file that differs from main is not formatted as
# .clang-format says. A file counts as changed when this branch's commits,
# the staged changes or the working tree change it, or when it is new and not
# ignored; each such file is checked whole. On main itself nothing differs, so
# a clean clone always passes.
#
# Exits with 77 (skipped) where it cannot tell what changed: outside a git
# checkout, or when there is neither a branch main nor origin/main to compare
# with.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

if ! command -v git >/dev/null || ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "Not a git checkout: cannot tell which files changed."
  exit 77
fi
base=
for ref in main origin/main; do
  if base=$(git merge-base "$ref" HEAD 2>/dev/null); then
    break
  fi
done
if [ -z "$base" ]; then
  echo "No branch main to compare with: cannot tell which files changed."
  exit 77
fi
if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing (scripts/install-deps.sh --test installs it)." >&2
  exit 1
fi

sources=('*.c' '*.cpp' '*.h')
mapfile -d '' changed < <(
  git diff -z --name-only --diff-filter=d "$base" -- "${sources[@]}"
  git ls-files -z --others --exclude-standard -- "${sources[@]}"
)
if [ ${#changed[@]} -eq 0 ]; then
  exit 0
fi
if ! clang-format --dry-run --Werror "${changed[@]}"; then
  echo "Format these files with: clang-format -i FILE (the .clang-format at the top)." >&2
  exit 1
fi
