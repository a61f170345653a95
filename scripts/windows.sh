#!/usr/bin/env bash
# Builds the Windows version from Debian's packages and tests it under wine:
#   scripts/windows.sh [qt|core]
# Without an argument it builds the program and every test for Windows and
# runs the tests under wine. With "qt" it stops once the cross-built Qt is in
# its cache; with "core" it builds and tests only the Qt-free core, which
# needs no Qt at all.
#
# The first run builds Qt's base module for Windows (about 90 minutes on two
# cores) into ~/.cache/bfs-tutor/; later runs reuse it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
triple=x86_64-w64-mingw32
cache="${XDG_CACHE_HOME:-$HOME/.cache}/bfs-tutor"
qt_package=qt6-base
jobs=$(nproc)

step() { echo "== $*"; }

install_packages() {
    "$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix dpkg-dev xz-utils zip unzip p7zip-full wine wine64 nsis xvfb \
        fonts-dejavu-core fonts-liberation2 "$@"
}

# GoogleTest from Debian's source, built once for Windows.
build_googletest() {
    [[ -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]] && return
    local build
    build=$(mktemp -d)
    cmake -S /usr/src/googletest -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" >/dev/null
    cmake --build "$build" -j "$jobs" >/dev/null
    cmake --install "$build" >/dev/null
    rm -rf "$build"
}

# Where wine finds the DLLs of a cross-built program: the compiler's own and,
# once built, Qt's.
wine_dll_path() {
    echo "${qt_prefix:+$qt_prefix/bin;}/usr/lib/gcc/$triple/12-posix;/usr/$triple/lib"
}

# Runs a Windows program under wine, with the compiler's own DLLs and, once
# built, Qt's. wine hands QT_* variables to Windows programs only as WINEQT_*;
# on Windows the offscreen platform finds fonts only through QT_QPA_FONTDIR.
run_under_wine() {
    WINEDEBUG=-all WINEPATH="$(wine_dll_path)" \
        WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\dejavu' wine "$@"
}

# The Qt-free core and its tests, cross-built and run under wine.
test_core() {
    local build="$root/build-windows-core"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_GUI=OFF -DBUILD_TESTING=ON -DCMAKE_PREFIX_PATH="$gtest_prefix" >/dev/null
    cmake --build "$build" -j "$jobs"
    # wine's services would otherwise hold on to the first test's output.
    wineserver -p 2>/dev/null || true
    local failed=0 test
    for test in "$build"/tests/graph/graph_tests.exe "$build"/tests/traversal/traversal_tests.exe; do
        step "under wine: ${test#"$build"/}"
        run_under_wine "$test" --gtest_brief=1 || failed=1
    done
    return $failed
}

# The program and every test, cross-built with the Windows Qt; each test
# program runs under wine, and the failures are counted.
test_all() {
    local build="$root/build-windows"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON "-DCMAKE_PREFIX_PATH=$qt_prefix;$gtest_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQt6LinguistTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6LinguistTools >/dev/null
    cmake --build "$build" -j "$jobs"
    wineserver -p 2>/dev/null || true
    local failed=0 test
    for test in "$build"/tests/*/*_tests.exe; do
        step "under wine: ${test#"$build"/}"
        (cd "$(dirname "$test")" && run_under_wine "$test" --gtest_brief=1) || failed=1
    done
    return $failed
}

# The portable zip (cpack, from the install rules) and the installer made
# with NSIS from the same tree; their names go into $zip and $installer.
make_packages() {
    local build="$root/build-windows"
    local stage="$build/stage" version
    version=$(sed -n 's/^project(BfsTutor VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
    step "packages"
    (cd "$build" && cpack -G ZIP >/dev/null)
    zip="$build/bfs-tutor-$version-windows-x64.zip"
    rm -rf "$stage"
    cmake --install "$build" --prefix "$stage" --strip >/dev/null
    # What the uninstaller removes: the installed files, then their folders,
    # deepest first.
    local files="$build/installed-files.nsh"
    (cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
     cd "$stage" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|') >"$files"
    installer="$build/bfs-tutor-$version-windows-x64-setup.exe"
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" -DOUTFILE="$installer" \
        "$root/data/windows/bfs-tutor.nsi"
    ls -l "$zip" "$installer"
}

# Start-up under wine on an X display, against the least Qt window built the
# same way: runs alternate, and the median of each is compared.
time_startup() {
    local build="$root/build-windows" runs=15 i program
    step "start-up under wine (median of $runs runs each)"
    local n display
    for n in $(seq 90 99); do [[ -e /tmp/.X$n-lock ]] || break; done
    display=":$n"
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    local xvfb=$!
    trap "kill $xvfb 2>/dev/null || true" EXIT
    sleep 1
    declare -A times
    for ((i = 0; i < runs; ++i)); do
        for program in floor_probe startup_probe; do
            local start end
            start=$(date +%s%N)
            DISPLAY=$display WINEDEBUG=-all WINEPATH="$(wine_dll_path)" \
                wine "$build/bench/$program.exe" >/dev/null 2>&1
            end=$(date +%s%N)
            times[$program]+="$(((end - start) / 1000000)) "
        done
    done
    kill $xvfb 2>/dev/null || true
    median() { tr ' ' '\n' | grep . | sort -n | sed -n "$(((runs + 1) / 2))p"; }
    local floor program_ms
    floor=$(median <<<"${times[floor_probe]}")
    program_ms=$(median <<<"${times[startup_probe]}")
    echo "start-up under wine: $program_ms ms, floor $floor ms, ratio $(awk "BEGIN {printf \"%.2f\", $program_ms / $floor}")"
    echo "  program runs (ms): ${times[startup_probe]}"
    echo "  floor runs (ms): ${times[floor_probe]}"
}

# The version of the host's Qt; the cross-built Qt must be the same one,
# since its build runs the host's moc, rcc and uic.
host_qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//; s/-.*//'
}

# Fetches Debian's source package of Qt with a private apt configuration,
# so that the system's apt sources stay as they are.
fetch_qt_source() {
    local into=$1 apt
    apt=$(mktemp -d)
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
        >"$apt/sources.list"
    local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                   -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User=root)
    apt-get "${options[@]}" update -qq
    mkdir -p "$into"
    (cd "$into" && apt-get "${options[@]}" source --download-only -qq "$qt_package=$(dpkg-query -W -f='${Version}' qt6-base-dev)")
    rm -rf "$apt"
    (cd "$into" && dpkg-source --no-check -x ./*.dsc qtbase >/dev/null)
}

# Qt's base module for Windows, shared and release, with what the program
# and its tests use; installed into $qt_prefix.
build_qt() {
    local src="$cache/src-$qt_version" build="$cache/build-qt-$qt_version"
    [[ -d "$src/qtbase" ]] || { rm -rf "$src"; fetch_qt_source "$src"; }
    # The DFSG tarball lacks wintab.h, which tablet events need; without
    # OpenGL, the choice of OpenGL at run time must go too.
    cmake -S "$src/qtbase" -B "$build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=ON -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
        -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_tabletevent=OFF -DFEATURE_concurrent=OFF \
        >"$cache/configure-qt-$qt_version.log" 2>&1 \
        || { tail -40 "$cache/configure-qt-$qt_version.log" >&2; echo "error: Qt did not configure" >&2; exit 1; }
    cmake --build "$build" -j "$jobs"
    cmake --install "$build" >/dev/null
    rm -rf "$build"
}

install_packages
gtest_prefix="$cache/googletest-$triple"
build_googletest
if [[ ${1:-} == core ]]; then
    test_core
    exit
fi
qt_version=$(host_qt_version)
qt_prefix="$cache/qt-$qt_version-$triple-posix"
if [[ ! -f "$qt_prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]]; then
    step "building Qt $qt_version for Windows into $qt_prefix (once; about 90 minutes)"
    build_qt
fi
[[ ${1:-} == qt ]] && exit 0
tests_passed=1
test_all || { tests_passed=0; echo "Some tests fail under wine: see above." >&2; }
make_packages
packages_passed=1
"$root/tests/install/check-windows-packages.sh" "$zip" "$installer" || packages_passed=0
time_startup
((tests_passed && packages_passed))
