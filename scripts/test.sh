#!/usr/bin/env bash
# Builds everything and runs every test: the suites under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short bounded run of each fuzzer, a build of everything at
# Release (-O3, as a packager builds it) with warnings as errors, and last the suites of the
# normal build, whose summary closes the output. Exits non-zero on any failure.
# VARENDAL_QUICK=1 runs only the normal build's suites.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)

if [ "${VARENDAL_QUICK:-0}" != 1 ]; then
  echo "== sanitizer build"
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --preset sanitize -j "$jobs" --timeout 600

  if command -v clang++ >/dev/null 2>&1; then
    echo "== fuzzers"
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$jobs" --target fuzzers
    for fuzzer in build-fuzz/fuzz/*_fuzzer; do
      name=$(basename "$fuzzer")
      corpus=fuzz/corpus/${name%_fuzzer}
      work=$(mktemp -d)
      [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
      echo "-- $name"
      "$fuzzer" -seed=1 -max_total_time="${VARENDAL_FUZZ_SECONDS:-20}" -rss_limit_mb=2048 \
        -print_final_stats=1 "$work" 2>&1 | tail -n 12
      rm -rf "$work"
    done
  fi

  echo "== release build"
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$jobs"
fi

echo "== build"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs" --timeout 600
