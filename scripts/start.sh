#!/usr/bin/env bash
# Builds the program and the sample disc, then starts the program on it. Arguments go to
# the program (for example --disc /media/cdrom).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build
cmake --preset default -DVARENDAL_TESTS=OFF -DVARENDAL_BENCH=OFF -DVARENDAL_WERROR=OFF >/dev/null
cmake --build --preset default --target varendal varendal-help varendal-content
echo "The sample disc is in build/sample-disc: $(find build/sample-disc -type f | wc -l) files."
build/app/varendal --check | tail -n 1
exec build/app/varendal "$@"
