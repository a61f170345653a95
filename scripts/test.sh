#!/usr/bin/env bash
# Builds and runs every test:
#   1. the core libraries alone, without Qt (proves they need none);
#   2. the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. a short run of the fuzzers (scripts/fuzz.sh runs them longer);
#   4. the whole program and its tests, headless, with its install tree
#      (the summary CI reads).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

"$root/scripts/install-deps.sh" clang libclang-rt-14-dev desktop-file-utils appstream poppler-utils
export QT_QPA_PLATFORM=offscreen

build() { # folder, cmake options...
    local folder=$1; shift
    cmake -S "$root" -B "$root/$folder" -G Ninja "$@" >/dev/null \
        || { echo "error: cmake could not configure $folder" >&2; exit 1; }
    cmake --build "$root/$folder" -j "$jobs" \
        || { echo "error: the build in $folder failed" >&2; exit 1; }
}

echo "== core without Qt"
build build-core -DCMAKE_BUILD_TYPE=Release -DBUILD_GUI=OFF
ctest --test-dir "$root/build-core" -j "$jobs" --output-on-failure

echo "== everything under AddressSanitizer and UBSan"
build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENABLE_SANITIZERS=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 ctest --test-dir "$root/build-asan" -j "$jobs" --output-on-failure

echo "== fuzzers, briefly"
"$root/scripts/fuzz.sh" 30

echo "== whole program"
# The benchmarks are built too (not run: scripts/bench.sh does that), so
# that they keep up with the code they measure.
build build -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=ON
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure
