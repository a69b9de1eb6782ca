#!/bin/sh
# Installs what is missing, builds everything and runs every test, then every fuzz target briefly.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh

jobs=$(nproc)
cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

cmake --preset fuzz
cmake --build --preset fuzz -j"$jobs" --target fuzz_targets
tools/run-fuzzers.sh build/fuzz/fuzz "${QUILLARC_FUZZ_SECONDS:-5}"
