#!/bin/bash
# Builds the release game and runs every benchmark, after describing the machine: the figures mean little without it.
# docs/performance.md says what each one measures and keeps the last results.
set -euo pipefail
source "$(dirname "$0")/command-line.sh"
answer_command_line "" "Builds the release game and runs every benchmark, after describing the machine." \
    "JOBS=N builds with N jobs (4). docs/performance.md says what each benchmark measures." "$@"
cd "$(dirname "$0")/.."
jobs=${JOBS:-4}

tools/install-packages.sh
{
    [[ -f build/release/build.ninja ]] || cmake --preset release --log-level=WARNING
    cmake --build --preset release --parallel "$jobs" --target oaken-drift oaken-drive oaken-bench oaken-cloud-bench
} >&2

echo "== The machine"
echo "CPU: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores for this run"
echo "Load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== The pile, a level and the pass"
build/release/bin/oaken-bench

echo "== The cloud"
build/release/bin/oaken-cloud-bench

echo "== A real window"
bench/window.sh build/release/bin
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
