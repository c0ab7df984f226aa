#!/usr/bin/env bash
# Builds the fuzzers and runs all of them at once, each for SECONDS (an hour by default), from
# copies of the kept corpora, then prints each one's figures. Inputs that break a fuzzer are
# kept in the work folder (WORK, a new temporary folder by default) as NAME-crash-...
#   scripts/fuzz_all.sh [SECONDS] [WORK]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
work=${2:-$(mktemp -d)}
mkdir -p "$work"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzzers
for fuzzer in build-fuzz/fuzz/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  mkdir -p "$work/corpus-$name"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name"/. "$work/corpus-$name"/
  "$fuzzer" -seed=7 -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/$name-" "$work/corpus-$name" >"$work/$name.log" 2>&1 &
done
failed=0
wait || failed=1
for log in "$work"/*.log; do
  name=$(basename "$log" .log)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1)
  echo "$name: ${runs:-?} runs, $coverage"
done
ls "$work" | grep -E -- '-(crash|leak|timeout|oom)-' && failed=1
echo "work folder: $work"
exit $failed
