#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree: every file
# in its place, the desktop entry and the AppStream metadata valid (when the
# validators are installed), and the installed program working.
#   check-install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=io.github.bfstutor.BfsTutor
expected=(
    bin/bfs-tutor
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/man/man1/bfs-tutor.1.gz
    share/doc/bfs-tutor/copyright
    share/doc/bfs-tutor/changelog.Debian.gz
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for example in path cycle star binary-tree grid-4x4 petersen two-components complete-20 neighbour-order; do
    expected+=("share/bfs-tutor/examples/$example.txt")
done

failed=0
check() { # description, command...
    local what=$1; shift
    if "$@" >/dev/null 2>&1; then echo "ok: $what"; else echo "FAILED: $what"; failed=$((failed + 1)); fi
}
for file in "${expected[@]}"; do
    check "installed $file" test -s "$prefix/$file"
done
# Built on Linux unless configured off: the window, loaded when it is needed,
# in the library folder's bfs-tutor (never where ldconfig looks).
if [[ -e $build/bfs-tutor-window.so ]]; then
    check "installed the window module in a folder of its own" bash -c \
        "find '$prefix/lib' -path '*/bfs-tutor/bfs-tutor-window.so' | grep -q ."
fi
desktop="$prefix/share/applications/$id.desktop"
check "the desktop entry starts bfs-tutor with a file" grep -qx 'Exec=bfs-tutor %f' "$desktop"
check "the desktop entry claims no file types" bash -c "! grep -q '^MimeType=' '$desktop'"
check "the desktop entry names the installed icon" grep -qx "Icon=$id" "$desktop"
if command -v desktop-file-validate >/dev/null; then
    check "desktop-file-validate" desktop-file-validate "$desktop"
fi
if command -v appstreamcli >/dev/null; then
    check "appstreamcli validate" appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
fi
check "the installed program writes a protocol" bash -c \
    "env -u DISPLAY -u QT_QPA_PLATFORM '$prefix/bin/bfs-tutor' --protocol '$prefix/share/bfs-tutor/examples/star.txt' \
     | tail -n 1 | grep -qx \$'99,finish,,,,,,,2,,\\r'"
check "the installed program writes a worksheet through its window module" bash -c \
    "env -u DISPLAY '$prefix/bin/bfs-tutor' --worksheet '$prefix/w.pdf' '$prefix/share/bfs-tutor/examples/star.txt' \
     && head -c 5 '$prefix/w.pdf' | grep -qx '%PDF-'"
check "the manual page reads" bash -c "zcat '$prefix/share/man/man1/bfs-tutor.1.gz' | grep -q 'protocol'"
exit $((failed > 0))
