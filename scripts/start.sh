#!/usr/bin/env bash
# Builds the program and the sample disc, then starts the program on it. Arguments go to
# the program (for example --disc /media/cdrom).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build
cmake --preset default >/dev/null
cmake --build --preset default --target varendal varendal-content
echo "Sample disc in build/sample-disc:"
(cd build/sample-disc && find . -mindepth 1 | sort | sed 's|^\./|  |')
exec build/app/varendal "$@"
