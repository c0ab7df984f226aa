#!/usr/bin/env bash
# Installs the Debian packages the build needs; safe to run again. Usage:
#   scripts/install-deps.sh build   what building and running the program needs
#   scripts/install-deps.sh test    that, and what the tests, benchmarks and fuzzers need
set -euo pipefail

build_packages=(
  g++ cmake ninja-build pkg-config
  libjpeg62-turbo-dev libpng-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  fonts-dejavu-core fonts-hosny-amiri python3-fonttools
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  binutils-mingw-w64-i686 xvfb xauth sox ffmpeg strace
  xdotool
  dpkg-dev desktop-file-utils appstream groff-base man-db
)

packages=("${build_packages[@]}")
if [ "${1:-build}" = test ]; then packages+=("${test_packages[@]}"); fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These Debian packages are missing; install them as root with:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
