#!/usr/bin/env bash
# The program as a user installs it. `cmake --install` into a scratch root (moved there by
# DESTDIR, as a package moves it) and, where dpkg-deb is at hand, the Debian package unpacked
# into another: in each the files lie in their standard places, the desktop entry, the
# AppStream metadata and the man pages pass their validators, and the installed program,
# started without an option naming a disc, plays from the installed sample disc.
# Nothing is installed into the system.
# Usage: install_test.sh BUILD_DIR CMAKE CPACK
set -euo pipefail
build=$1 cmake=$2 cpack=$3
app_id=org.varendal.Varendal
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

parent=${VARENDAL_TEST_TMP:-${TMPDIR:-/tmp}}
mkdir -p "$parent"
scratch=$(mktemp -d "$parent/install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
need() {
  command -v "$1" >/dev/null || fail "$1 is missing (scripts/install-deps.sh test installs it)"
}

# A home of its own: no user's settings, and a private directory and lock that no other run shares.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_CACHE_HOME=$scratch/home/.cache
export XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset VARENDAL_SAMPLE_DISC

# check_installed USR: the tree under USR (what /usr holds once installed) is complete and plays.
check_installed() {
  local usr=$1 file size page
  local disc=$usr/share/varendal/sample-disc
  for file in bin/varendal bin/varendal-help bin/varendal-content; do
    [ -x "$usr/$file" ] || fail "$usr/$file is not installed"
  done
  for file in VARENDAL.HLP read01.ttf read01b.ttf; do
    [ -f "$disc/$file" ] || fail "the sample disc's $file is not in $disc"
  done
  for size in 16 32 48 64 128 256; do
    file=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -s "$file" ] || fail "$file is not installed"
    # The PNG header's width and height, big-endian, from byte 16.
    [ "$(od -An -tx1 -j16 -N8 "$file" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
      fail "$file is not $size pixels square"
  done

  local desktop=$usr/share/applications/$app_id.desktop
  [ -f "$desktop" ] || fail "$desktop is not installed"
  desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
  grep -qx "Icon=$app_id" "$desktop" || fail "$desktop does not name the installed icon"
  grep -qx "Categories=Game;.*" "$desktop" || fail "$desktop is not in the Game category"

  local metainfo=$usr/share/metainfo/$app_id.metainfo.xml
  [ -f "$metainfo" ] || fail "$metainfo is not installed"
  appstreamcli validate --no-net --strict "$metainfo" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log" >&2; fail "appstreamcli validate $metainfo"; }

  file=$usr/share/doc/varendal/changelog.gz
  [ -f "$file" ] || fail "$file is not installed"
  zcat "$file" | head -1 | grep -q "^varendal ($version) " || fail "$file does not begin with version $version"

  for page in man6/varendal.6.gz man1/varendal-help.1.gz man1/varendal-content.1.gz; do
    file=$usr/share/man/$page
    [ -f "$file" ] || fail "$file is not installed"
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $file warns: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>/dev/null | grep -q "^NAME" || fail "man $file shows no page"
  done

  # The installed program, told no disc, serves every file from the installed sample disc.
  local check
  check=$("$usr/bin/varendal" --check) || fail "varendal --check ended with status $?"
  local folders
  folders=$(sed -n '/^disc folders/,/^[^ ]/{/^  /p}' <<<"$check")
  [ "$folders" = "  $disc" ] || fail "varendal --check searches \"$folders\", not the installed $disc"
  grep -Eq '^([0-9]+) of \1 content files found$' <<<"$check" ||
    fail "varendal --check: $(grep 'content files found' <<<"$check")"

  # It plays: the intro skipped, the menu, the first game, and its end.
  local played
  played=$(printf 'wait 100\nkey Escape\nwait 300\nclick 454 63\nwait 1500\nkey Escape\nwait 300\nquit\n' |
           "$usr/bin/varendal" --drive 2>"$scratch/stderr.log") || fail "varendal --drive ended with status $?"
  for line in "open TFfirst" "open TFgame1" "end"; do
    grep -Eq "^[0-9]+ $line$" <<<"$played" || fail "varendal --drive never printed \"$line\": $played"
  done
  if grep -Eq '^[0-9]+ (error |.* failed|.* missing$)' <<<"$played"; then fail "varendal --drive: $played"; fi

  # The disc checker falls back on the installed sample disc as the program does.
  mkdir -p "$scratch/empty-disc"
  "$usr/bin/varendal-content" check "$scratch/empty-disc" >"$scratch/content.log" 2>&1 ||
    { cat "$scratch/content.log" >&2; fail "varendal-content check did not find the installed sample disc"; }
}

need desktop-file-validate
need appstreamcli
need man

echo "-- cmake --install, moved by DESTDIR"
DESTDIR=$scratch/destdir "$cmake" --install "$build" --prefix /usr >/dev/null
check_installed "$scratch/destdir/usr"

if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  echo "-- the Debian package, unpacked"
  "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB"; }
  deb=$(find "$scratch/package" -maxdepth 1 -name 'varendal_*.deb')
  [ -f "$deb" ] || fail "cpack made no varendal_*.deb"
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
  depends=$(dpkg-deb -f "$deb" Depends)
  for package in fonts-dejavu-core libsdl2 libfreetype6 libavcodec libc6; do
    grep -q "$package" <<<"$depends" || fail "the package does not depend on $package: $depends"
  done
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "the package names no maintainer"
  # What apt would do with it on this machine: every dependency found, the package put in.
  if command -v apt-get >/dev/null; then
    apt-get install --simulate "$deb" >"$scratch/apt.log" 2>&1 ||
      { cat "$scratch/apt.log" >&2; fail "apt-get install --simulate $deb"; }
    grep -q "^Inst varendal ($version " "$scratch/apt.log" ||
      { cat "$scratch/apt.log" >&2; fail "apt-get would not install varendal $version"; }
  fi
  dpkg-deb -x "$deb" "$scratch/deb-root"
  check_installed "$scratch/deb-root/usr"
else
  echo "-- no dpkg-deb or dpkg-shlibdeps: the Debian package left out"
fi
echo "installed trees complete and playing"
