#!/usr/bin/env bash
# Runs the libFuzzer targets for a while each (default 300 seconds), starting
# from the graph files of the tests. Found crashes land in build-fuzz/.
#   scripts/fuzz.sh [seconds-per-target]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-300}

"$root/scripts/install-deps.sh" clang libclang-rt-14-dev
CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_GUI=OFF -DBUILD_TESTING=OFF -DBUILD_FUZZERS=ON >/dev/null
cmake --build "$root/build-fuzz" -j "$(nproc)"

cd "$root/build-fuzz"
for target in graph_file_fuzzer integer_fuzzer; do
    mkdir -p "corpus/$target"
    echo "== $target for ${seconds}s"
    status=0
    "./fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
        "corpus/$target" "$root/tests/data" >"$target.log" 2>&1 || status=$?
    grep -E '^(stat::number_of_executed_units|stat::peak_rss|==[0-9]+==|SUMMARY|Test unit written)' "$target.log" || true
    if ((status != 0)); then
        echo "error: $target failed (exit $status); its log is $root/build-fuzz/$target.log" >&2
        exit 1
    fi
done
