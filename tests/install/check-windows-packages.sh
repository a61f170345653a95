#!/usr/bin/env bash
# Checks the Windows packages under wine, as a user would meet them:
# - each is at most 30 MB;
# - the zip, unpacked into a folder whose name has spaces and Cyrillic,
#   answers --version and writes the protocol of one of its examples;
# - the installer installs silently for this user (Start menu entry, entry in
#   Apps & Features with the version), the installed program answers the
#   same, and the uninstaller takes all of it away again.
#   check-windows-packages.sh ZIP INSTALLER
set -euo pipefail
zip=$1
installer=$2
version=$(basename "$zip" | sed 's/^bfs-tutor-\([0-9.]*\)-.*/\1/')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
check() { # description, command...
    local what=$1; shift
    if "$@" >/dev/null 2>&1; then echo "ok: $what"; else echo "FAILED: $what"; failed=$((failed + 1)); fi
}
# Windows programs see only what wine gives them: no Qt of the build, no QT_*.
run() { env -u WINEPATH -u WINEQT_QPA_PLATFORM -u WINEQT_QPA_FONTDIR WINEDEBUG=-all wine "$@"; }
answers_version() { [[ $(run "$1" --version | tr -d '\r') == "bfs-tutor $version" ]]; }
writes_protocol() { # program, example
    run "$1" --protocol "$(winepath -w "$2")" | tail -n 1 | grep -qx $'99,finish,,,,,,,2,,\r'
}
at_most_30_mb() { (($(stat -c %s "$1") <= 30 * 1024 * 1024)); }

check "the zip is at most 30 MB" at_most_30_mb "$zip"
check "the installer is at most 30 MB" at_most_30_mb "$installer"

folder="$work/Учитель с пробелами"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
unpacked=$(find "$folder" -name bfs-tutor.exe -printf '%h\n')
check "the unpacked zip holds the program" test -f "$unpacked/bfs-tutor.exe"
for file in qt.conf translations/qtbase_ru.qm plugins/platforms/qwindows.dll examples/star.txt \
            licences/LiberationSans.txt; do
    check "the zip holds $file" test -s "$unpacked/$file"
done
check "the unpacked program answers --version" answers_version "$unpacked/bfs-tutor.exe"
check "the unpacked program writes a protocol" writes_protocol "$unpacked/bfs-tutor.exe" "$unpacked/examples/star.txt"

# The files each package carries, by their place in the program's folder.
zip_files() { unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | sort; }
installer_files() {
    7z l -slt "$installer" | sed -n 's/^Path = //p' | tail -n +2 | grep -v '^\$PLUGINSDIR/\|^uninstall\.exe$' | sort
}
same_files() { [[ $(zip_files) == "$(installer_files)" && -n $(zip_files) ]]; }
check "the installer carries the zip's files" same_files

# Installs into the user's own folders of wine's prefix.
wineserver -p 2>/dev/null || true
check "the installer runs silently" run "$installer" /S
local_app_data=$(winepath -u "$(run cmd /c echo %LOCALAPPDATA% | tr -d '\r')")
start_menu=$(winepath -u "$(run cmd /c echo %APPDATA% | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs
installed="$local_app_data/Programs/bfs-tutor"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\bfs-tutor'
check "the installer put the program in place" test -f "$installed/bfs-tutor.exe"
has_start_menu_entry() { [[ -f "$start_menu/Обход в ширину.lnk" || -f "$start_menu/BFS Tutor.lnk" ]]; }
check "the Start menu has its entry" has_start_menu_entry
check "Apps & Features shows the version" bash -c \
    "env WINEDEBUG=-all wine reg query '$key' /v DisplayVersion | grep -q '$version'"
check "the installed program answers --version" answers_version "$installed/bfs-tutor.exe"
check "the installed program writes a protocol" writes_protocol "$installed/bfs-tutor.exe" "$installed/examples/star.txt"
check "the uninstaller runs silently" run "$installed/uninstall.exe" /S
# The uninstaller finishes in a copy of itself: wait until it is done.
for _ in $(seq 50); do [[ -e "$installed" ]] || break; sleep 0.2; done
check "the uninstaller left no file behind" test ! -e "$installed"
no_start_menu_entry() { ! has_start_menu_entry; }
check "the uninstaller removed the Start menu entry" no_start_menu_entry
check "the uninstaller removed the entry" bash -c "! env WINEDEBUG=-all wine reg query '$key' >/dev/null 2>&1"
exit $((failed > 0))
