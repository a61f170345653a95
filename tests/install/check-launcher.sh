#!/usr/bin/env bash
# The program's answers on the terminal need Qt Core alone: the program
# links no Qt painting or widgets, which only its window module loads; and
# without the module it still answers there, and says why it shows no
# window.
#   check-launcher.sh BUILD_DIR EXAMPLES_DIR
set -euo pipefail
build=$1
examples=$2
failed=0
check() { # description, command...
    local what=$1; shift
    if "$@" >/dev/null 2>&1; then echo "ok: $what"; else echo "FAILED: $what"; failed=$((failed + 1)); fi
}

check "the program needs Qt Core" bash -c "readelf -d '$build/bfs-tutor' | grep -q libQt6Core"
check "the program needs no Qt Gui or Widgets" bash -c "! readelf -d '$build/bfs-tutor' | grep NEEDED | grep -Eq 'libQt6(Gui|Widgets)'"
check "the window module needs Qt Widgets" bash -c "readelf -d '$build/bfs-tutor-window.so' | grep NEEDED | grep -q libQt6Widgets"

alone=$(mktemp -d)
trap 'rm -rf "$alone"' EXIT
cp "$build/bfs-tutor" "$alone/"
check "without its module the program still writes a protocol" bash -c \
    "'$alone/bfs-tutor' --protocol '$examples/star.txt' | tail -n 1 | grep -qx \$'99,finish,,,,,,,2,,\\r'"
check "without its module a worksheet fails with code 1 and says why" bash -c \
    "'$alone/bfs-tutor' --worksheet '$alone/w.pdf' '$examples/star.txt' 2>'$alone/err'; [[ \$? == 1 ]] \
     && grep -q 'bfs-tutor-window.so' '$alone/err' && [[ ! -e '$alone/w.pdf' ]]"
exit $((failed > 0))
