#!/bin/sh
# The script the monkey writes of its current program run, played by the program itself,
# gives the very output the monkey's run gave: a failing seed and event reproduce exactly.
#   replay_check.sh MONKEY PROGRAM SEED EVENTS
set -eu
monkey=$1 program=$2 seed=$3 events=$4
base=${VARENDAL_TEST_TMP:-${TMPDIR:-/tmp}}
mkdir -p "$base"
work=$(mktemp -d "$base/replay-XXXXXX")
trap 'rm -rf "$work"' EXIT
"$monkey" --seed "$seed" --events "$events" --script "$work/script" --log "$work/monkey.log" > "$work/summary"
program_seed=$(sed -n 's/^# replay: varendal --drive --seed \([0-9]*\) .*/\1/p' "$work/script")
lines=$(grep -vc '^#' "$work/script")
mkdir "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" "$program" --drive --seed "$program_seed" < "$work/script" > "$work/replay.log"
if ! cmp -s "$work/monkey.log" "$work/replay.log"; then
  echo "the replay of program run $(sed -n 1p "$work/script") differs:"
  diff "$work/monkey.log" "$work/replay.log" | head -20
  exit 1
fi
echo "program seed $program_seed: $lines events played again, $(wc -l < "$work/replay.log") output lines the same"
