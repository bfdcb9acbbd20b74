#!/usr/bin/env bash
# Installs the Debian packages that are missing, and runs nothing when all of
# them are there.
#   install-deps.sh           what building and running the program needs
#   install-deps.sh --package that, and what making the Debian package needs
#   install-deps.sh --test    that, and what the tests, the benchmark and the
#                             check of the package need
#   install-deps.sh --fuzz    that, and clang for the fuzzing build
# (the options can be combined). Only real package names belong in the lists:
# dpkg-query never reports a virtual package (one that others only provide)
# as installed, so it would make every run call apt-get.
set -euo pipefail

# One group of packages per line, with what it is for.
program_packages=(
  cmake ninja-build g++ pkg-config # the build
  qt6-base-dev qt6-base-dev-tools  # Qt Core, Gui and Widgets
  qt6-svg-dev                      # Qt Svg: the artwork and our pictures
  qt6-translations-l10n            # Qt's own dialogs in the program's language
  qt6-l10n-tools qt6-tools-dev     # lupdate and lrelease: the program's translations
  libgif-dev libjpeg-dev           # GIF and JPEG files
  zlib1g-dev                       # packed SVG drawings (.svgz)
  libpng-dev                       # big PNG pages, read a row at a time
  libleptonica-dev                 # the page conversion: threshold, specks, thinning
  qt6-pdf-dev                      # Qt Pdf: the pages of a PDF colouring book
  qt6-image-formats-plugins        # WebP and TIFF colouring pages
  fonts-dejavu-core                # a font for the window's texts
)
package_packages=(
  dpkg-dev file # the package's dependencies, taken from the shared libraries
)
test_packages=(
  libgtest-dev libgmock-dev      # the unit tests
  libbenchmark-dev libopencv-dev # the benchmark and its reference fill
  netpbm                         # reads our pictures back in a test
  imagemagick                    # reads a written template back in a test
  librsvg2-bin                   # draws the icon for comparison
  poppler-utils                  # pdftoppm reads a printed page back in a test
  desktop-file-utils appstream   # checks of the desktop entry and the metainfo
  xvfb openbox                   # the desktop tests: an X server and a window manager,
  xdotool x11-apps               # real input, screenshots (xwd),
  x11-utils x11-xserver-utils    # window frames (xprop, xwininfo), resources (xrdb)
  xclip                          # the text of a message box, copied with Ctrl+C
  python3                        # which the desktop tests are written in
  clang-format                   # the check of how changed sources are formatted
)
fuzz_packages=(
  clang libclang-rt-14-dev # libFuzzer
)

packages=("${program_packages[@]}")
for option in "$@"; do
  case "$option" in
    --package) packages+=("${package_packages[@]}") ;;
    --test) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
    --fuzz) packages+=("${fuzz_packages[@]}") ;;
    *)
      echo "usage: $0 [--package] [--test] [--fuzz]" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
