#!/bin/sh
# Runs every fuzz target in a folder for a few seconds each, from its seed corpus.
# An input that holds a target for half a minute counts as a failure: on the
# program's GUI thread it would be a frozen window.
#   run-fuzzers.sh <folder with fuzz_* executables> <seconds per target>
set -eu
folder=$1
seconds=$2
source_root="$(cd "$(dirname "$0")/.." && pwd)"
found=0
for target in "$folder"/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    found=$((found + 1))
    name=$(basename "$target")
    work=$(mktemp -d)
    seeds="$source_root/fuzz/corpus/$name"
    [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
    echo "== $name (${seconds}s)"
    if ! "$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=0 "$work" >"$work.log" 2>&1; then
        tail -n 60 "$work.log"
        echo "$name: FAILED"
        rm -rf "$work" "$work.log"
        exit 1
    fi
    rm -rf "$work" "$work.log"
done
if [ "$found" -eq 0 ]; then
    echo "no fuzz targets in $folder"
    exit 1
fi
echo "$found fuzz targets passed"
