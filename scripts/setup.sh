#!/usr/bin/env bash
# Installs every Debian package that building, testing and running lirabelle needs.
# Idempotent: does nothing when all packages are present. Runs apt-get as root, or
# through sudo otherwise.
set -euo pipefail

PACKAGES=(
  # toolchain
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the GIF benchmark's baseline (convert), and montage for looking at screenshots
  imagemagick
  # the benchmark table, its test and the mutation run
  python3
  # a virtual display for the window's benchmark (xvfb-run)
  xvfb xauth
  # records and storage
  libpugixml-dev libsqlite3-dev
  # engine, rendering, pictures, sound
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpixman-1-dev libturbojpeg0-dev libpng-dev libgif-dev libimagequant-dev
  libharfbuzz-dev libfribidi-dev
  # Unicode normalisation of typed names
  libglib2.0-dev
  # art generator
  libcairo2-dev
  # fonts copied into the resource store
  fonts-noto-core fonts-noto-cjk
  # the desktop services: opening addresses and shared files, the picture chooser
  xdg-utils zenity
  # the installed desktop entry and AppStream metadata, checked by the tests
  appstream desktop-file-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}" >&2
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
