#!/usr/bin/env bash
# Makes the contact sheet of the program's screens, docs/screens.png: every screen driven to
# through the headless driver on the sample disc, shot, and laid out seven to a row in the
# order of the legend in README.md. Usage: bash scripts/contact_sheet.sh [BUILD_DIR]
# (default build/, as `cmake --preset default && cmake --build --preset default` makes it).
# Needs the ffmpeg command (apt-get install ffmpeg) to lay the shots out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT

# The menu after the intro (skipped with Escape), and the centre of menu entry N.
menu="wait 100
key Escape
wait 100
"
entry() {
  case "$1" in
    1) echo "454 63" ;; 2) echo "361 177" ;; 3) echo "331 261" ;; 4) echo "503 410" ;;
    5) echo "359 112" ;; 6) echo "255 47" ;; 7) echo "240 339" ;; 8) echo "457 132" ;;
    9) echo "343 48" ;; 10) echo "536 150" ;; 11) echo "242 402" ;; 12) echo "323 414" ;;
    13) echo "436 209" ;; 14) echo "412 413" ;; 15) echo "337 333" ;; 16) echo "74 89" ;;
    17) echo "466 274" ;; 18) echo "578 40" ;;
  esac
}
open_entry() { printf '%sclick %s\nwait 1500\n' "$menu" "$(entry "$1")"; }

count=0
shoot() {  # shoot NAME SCRIPT: drive SCRIPT, then save the screen as the next shot
  count=$((count + 1))
  local file
  file="$(printf '%s/%02d-%s.png' "$shots" "$count" "$1")"
  printf '%s\nshot %s\nquit\n' "$2" "$file" |
    "$build/app/varendal" --disc "$build/sample-disc" --drive --seed 7 > /dev/null
  [ -s "$file" ] || { echo "contact sheet: no shot of $1" >&2; exit 1; }
}

shoot intro "wait 2000
"
shoot menu "$menu"
shoot game1 "$(open_entry 1)"
shoot game2-chooser "$(open_entry 2)"
shoot game2-board "$(open_entry 2)
click 422 183
wait 1500
click 588 181
wait 2600
"
for n in 3 4 5 6 7 8 9 10 11 12; do shoot "game$n" "$(open_entry "$n")"; done
shoot game13-chooser "$(open_entry 13)
move 181 165
wait 200
"
shoot game13-board "$(open_entry 13)
click 181 165
wait 1500
click 161 111
wait 100
"
shoot game14 "$(open_entry 14)"
shoot game15 "$(open_entry 15)"
# The competition: the player count, a name, the rooms' hub, the difficulty, a question and
# the high scores.
count_screen="$(open_entry 16)"
shoot players "$count_screen"
shoot name "$count_screen
click 390 148
type lpl]
"
hub="$count_screen
click 390 148
type lpl]
click 415 326
wait 600
"
shoot hub "$hub"
shoot difficulty "$hub
click 370 460
wait 50
"
shoot question "$hub
click 370 460
wait 50
click 411 293
wait 50
click 360 358
wait 1000
"
shoot high-scores "$hub
click 484 459
wait 100
"
shoot about-program "$(open_entry 17)"
shoot about-series "$(open_entry 18)"
shoot credits "$(open_entry 18)
click 50 28
wait 3000
"

mkdir -p "$root/docs"
ffmpeg -y -loglevel error -pattern_type glob -i "$shots/*.png" \
  -vf "scale=160:120,tile=7x4:padding=4:margin=4:color=white" -frames:v 1 "$root/docs/screens.png"
echo "docs/screens.png: $count screens"
