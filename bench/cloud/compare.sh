#!/bin/bash
# Runs two builds of oaken-cloud-bench in turn, round after round, so that both meet the same load, and prints the
# median of each benchmark side by side.
set -euo pipefail
source "$(dirname "$0")/../../tools/command-line.sh"
answer_command_line "BEFORE-FOLDER AFTER-FOLDER [ROUNDS]" \
    "Compares the cloud server of two builds: each folder holds an oaken-cloud-bench." \
    "ROUNDS is 3 unless given. FILTER=REGEX picks the benchmarks. docs/cloud.md keeps the last results." "$@"
before=$1 after=$2 rounds=${3:-3}
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

echo "CPU: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores"
echo "Load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$rounds"); do
    for side in before after; do
        "${!side}/oaken-cloud-bench" --benchmark_format=csv --benchmark_filter="${FILTER:-.}" \
            2>/dev/null | sed -n '/^name,/,$p' | tail -n +2 | sed "s/^/$side,/" >>"$results/all.csv"
    done
    echo "Round $round done; load average $(cut -d' ' -f1-3 /proc/loadavg)"
done

# The columns after the side: name, iterations, real time, CPU time, unit, ..., then the counters.
awk -F, '
    function median(list,    n, sorted, i, j, value) {
        n = split(list, sorted, " ")
        for (i = 2; i <= n; ++i) {
            value = sorted[i] + 0
            for (j = i - 1; j >= 1 && sorted[j] + 0 > value; --j) sorted[j + 1] = sorted[j]
            sorted[j + 1] = value
        }
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    {
        name = $2; gsub(/"/, "", name); sub(/\/real_time/, "", name)
        if (!(name in seen)) { seen[name] = 1; order[++count] = name }
        time[$1, name] = time[$1, name] " " $4
        if ($12 != "") requests[$1, name] = requests[$1, name] " " $12
    }
    END {
        printf "%-52s %12s %12s %14s %14s\n", "benchmark (median)", "before us", "after us", "before req/s", "after req/s"
        for (i = 1; i <= count; ++i) {
            name = order[i]
            printf "%-52s %12.0f %12.0f", name, median(time["before", name]), median(time["after", name])
            if (("before", name) in requests)
                printf " %14.0f %14.0f", median(requests["before", name]), median(requests["after", name])
            printf "\n"
        }
    }' "$results/all.csv"
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
