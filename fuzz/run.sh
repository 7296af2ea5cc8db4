#!/bin/bash
# Runs each fuzzer of the "fuzz" preset for SECONDS over its seeds, or only those that are named, and fails on the
# first finding. What it learns goes to a scratch folder, so the seeds in fuzz/corpus/ stay as they are.
#
#     fuzz/run.sh [SECONDS] [NAME...]      e.g.  fuzz/run.sh 600 SavedBoard
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3}
shift || true
names=("$@")
[ ${#names[@]} -gt 0 ] || names=($(ls fuzz/corpus))

# The fuzzers keep their files in TMPDIR; a memory-backed one spares the disk their many small writes.
[ -n "${TMPDIR:-}" ] || { [ -w /dev/shm ] && export TMPDIR=/dev/shm; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for name in "${names[@]}"; do
    mkdir "$scratch/$name"
    build/fuzz/bin/${name}Fuzz -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="${ARTIFACTS:-build/fuzz}/$name-" "$scratch/$name" "fuzz/corpus/$name" 2>"$scratch/log" ||
        { cat "$scratch/log"; exit 1; }
    printf '%-18s %s\n' "$name" "$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/log" | grep -o '[0-9]*$') runs"
done
