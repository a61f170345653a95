#!/usr/bin/env bash
# Builds the program and starts it. Random graphs are written into the
# folder you start it from.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null \
    || { echo "error: cmake could not configure the build" >&2; exit 1; }
cmake --build "$root/build" --target bfs-tutor -j "$(nproc)" \
    || { echo "error: the build failed" >&2; exit 1; }

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    echo "The program is built ($root/build/bfs-tutor) but there is no display to show its window." >&2
    echo "Run it from a desktop session (or set DISPLAY)." >&2
    exit 1
fi
exec "$root/build/bfs-tutor"
