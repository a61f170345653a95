#!/usr/bin/env bash
# Builds and runs every benchmark, each with the ratio to its reference.
# Start-up is measured in a real X server (Xvfb) when there is no display.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-deps.sh" xvfb
cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DBUILD_BENCHMARKS=ON >/dev/null
cmake --build "$root/build-bench" -j "$(nproc)"
cd "$root/build-bench"

echo "== stepping, drawing, loading"
QT_QPA_PLATFORM=offscreen ./bench/core_bench --benchmark_min_time=0.5

echo "== moving through a traversal in the window"
QT_QPA_PLATFORM=offscreen ./bench/window_bench --benchmark_min_time=0.5

echo "== start-up"
if [[ -z ${DISPLAY:-} ]]; then
    for n in $(seq 90 99); do [[ -e /tmp/.X$n-lock ]] || break; done
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    export DISPLAY=":$n"
    sleep 1
fi
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# The floor is only a floor while its window is as large as the program's.
program_size=$(./bench/startup_probe | grep "first paint")
floor_size=$(./bench/floor_probe | grep "first paint")
[[ $program_size == "$floor_size" ]] ||
    echo "warning: the floor's window ($floor_size) is not the program's ($program_size)"
./bench/startup_bench ./bench/floor_probe 21 "start-up to first paint" ./bench/startup_probe

echo "== the protocol of K20 from the command line, no window"
./bench/startup_bench --goal 0.3 ./bench/floor_probe 21 "bfs-tutor --protocol complete-20.txt" \
    ./bfs-tutor --protocol "$root/examples/complete-20.txt"

echo "== the worksheet of K20 from all 20 sources, no window"
sheet=$(mktemp -d)
trap 'kill ${xvfb:-} 2>/dev/null || true; rm -rf "$sheet"' EXIT
./bench/startup_bench --goal 2 ./bench/floor_probe 11 "bfs-tutor --worksheet (K20, 20 sources)" \
    ./bfs-tutor --worksheet "$sheet/k20.pdf" "$root/examples/complete-20.txt" \
    --sources 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20

echo "== a class set of 30 graphs of 10 vertices against one worksheet of such a graph, no window"
# A set is never written into a folder that holds files: each run removes the last one's.
set_of_30() { rm -rf "$sheet/set"; exec ./bfs-tutor --worksheet-set "$sheet/set" 10,30,1..30; }
export -f set_of_30
export sheet
(cd "$sheet" && "$root/build-bench/bfs-tutor" --random 10,30,1 --protocol >/dev/null)
./bench/startup_bench --reference 10 ./bfs-tutor --worksheet "$sheet/one.pdf" "$sheet"/random*.txt -- \
    11 "bfs-tutor --worksheet-set (30 graphs of 10 vertices)" /bin/bash -c set_of_30
