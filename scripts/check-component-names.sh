#!/usr/bin/env bash
# Fails when the window layer, the program, the tests, the benchmark or the
# fuzz targets name something after a numbered component or a window class of
# another program (Panel20, Label3, N12, TForm1, ...) instead of its role.
# Texts the user sees never need such names, so none are excepted.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
pattern='\b(Panel[0-9]+|Label[0-9]+|N[0-9]+|Shape[0-9]+|SpeedButton[0-9]+|ComboBox[0-9]+|Edit[0-9]+|Timer[0-9]+|TForm\w*|Afk1|Action11|CtrlM1|Image[0-9]+)\b'
cd "$top"
# -I leaves out binary files, such as the fuzz inputs.
if grep -rInE "$pattern" ui app tests bench fuzz; then
    echo "Name these after what they are for (see CODING_STYLE.md, Names)." >&2
    exit 1
fi
