#!/usr/bin/env bash
# Fails when any of our sources names something after a numbered component,
# a window class or a cursor constant of another program (Panel20, Label3,
# N12, TForm1, crHourGlass, ...) instead of its role.
# Texts the user sees never need such names, so none are excepted.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
pattern='\b(Panel[0-9]+|Label[0-9]+|N[0-9]+|Shape[0-9]+|SpeedButton[0-9]+|ComboBox[0-9]+|Edit[0-9]+|Timer[0-9]+|TForm\w*|Afk1|Action11|CtrlM1|Image[0-9]+|cr[A-Z][a-zA-Z]+)\b'
cd "$top"
# -I leaves out binary files, such as the fuzz inputs.
if grep -rInE "$pattern" core files pages ui app tests bench fuzz; then
    echo "Name these after what they are for (see CODING_STYLE.md, Names)." >&2
    exit 1
fi
