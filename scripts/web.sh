#!/usr/bin/env bash
# Builds the program for the web browser (Qt's WebAssembly platform) from
# Debian's packages, and tests it in Debian's Chromium:
#   scripts/web.sh [qt|core|test]
# Without an argument it builds the site into build-web/site/ and zips it.
# "qt" stops once Qt for WebAssembly is in its cache; "core" builds the
# Qt-free core's tests with emscripten and runs them under node; "test"
# builds the site and runs the browser tests against it.
#
# The first run builds Qt's base module for WebAssembly (about 65 minutes on
# two cores) into ~/.cache/bfs-tutor/; later runs reuse it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/bfs-tutor"
jobs=$(nproc)
emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# emscripten's tools are node programs that need Debian's acorn.
export NODE_PATH=/usr/share/nodejs
# ... and run on Debian's python (not another one earlier in PATH).
export PATH="/usr/bin:$PATH"

step() { echo "== $*"; }

install_packages() {
    "$root/scripts/install-deps.sh" emscripten dpkg-dev xz-utils zip chromium python3 \
        fonts-liberation2 "$@"
    command -v npm >/dev/null || "$root/scripts/install-deps.sh" npm
}

emscripten_version() {
    cat /usr/share/emscripten/emscripten-version.txt | tr -d '"\n'
}

host_qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//; s/-.*//'
}

# Qt's configure asks for an emsdk folder. Debian installs emscripten
# elsewhere; this stand-in points Qt's lookups at it.
make_emsdk_stand_in() {
    local emsdk=$1
    local emroot="$emsdk/upstream/emscripten"
    [[ -L $emroot ]] && rm "$emroot"
    mkdir -p "$emroot"
    ln -sfn /usr/bin/emcc "$emroot/emcc"
    ln -sfn /usr/share/emscripten/cmake "$emroot/cmake"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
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
    (cd "$into" && apt-get "${options[@]}" source --download-only -qq "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)")
    rm -rf "$apt"
    (cd "$into" && dpkg-source --no-check -x ./*.dsc qtbase >/dev/null)
}

# Qt's base module for WebAssembly: static, one thread, with what the
# program uses. OpenGL stays: Qt 6.4 draws every window through WebGL.
build_qt() {
    local src="$cache/src-$qt_version" build="$cache/build-qt-wasm-$qt_version"
    [[ -d "$src/qtbase" ]] || { rm -rf "$src"; fetch_qt_source "$src"; }
    make_emsdk_stand_in "$emsdk"
    local off=(thread network sql dbus printsupport concurrent testlib xml zstd icu fontconfig
               system_zlib system_png system_jpeg system_freetype system_harfbuzz system_pcre2 system_doubleconversion)
    local features=() feature
    for feature in "${off[@]}"; do features+=("-DFEATURE_$feature=OFF"); done
    EMSDK="$emsdk" cmake -S "$src/qtbase" -B "$build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
        "${features[@]}" \
        >"$cache/configure-qt-wasm-$qt_version.log" 2>&1 \
        || { tail -40 "$cache/configure-qt-wasm-$qt_version.log" >&2; echo "error: Qt did not configure" >&2; exit 1; }
    EMSDK="$emsdk" cmake --build "$build" -j "$jobs"
    cmake --install "$build" >/dev/null
    rm -rf "$build"
}

install_packages
qt_version=$(host_qt_version)
emsdk="$cache/emsdk-stand-in"
qt_prefix="$cache/qt-$qt_version-wasm-emscripten-$(emscripten_version)"
if [[ ${1:-} != core && ! -f "$qt_prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]]; then
    step "building Qt $qt_version for WebAssembly into $qt_prefix (once; about 65 minutes)"
    build_qt
fi
[[ ${1:-} == qt ]] && exit 0

# Flags every WebAssembly build of ours needs: without them no `catch` runs.
wasm_flags="-fexceptions"
wasm_link_flags="-fexceptions -sDISABLE_EXCEPTION_CATCHING=0"

# GoogleTest from Debian's source, built once with emscripten.
build_googletest() {
    [[ -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]] && return
    local build
    build=$(mktemp -d)
    cmake -S /usr/src/googletest -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="$wasm_flags" -Dgtest_disable_pthreads=ON \
        -DCMAKE_INSTALL_PREFIX="$gtest_prefix" >/dev/null
    cmake --build "$build" -j "$jobs" >/dev/null
    cmake --install "$build" >/dev/null
    rm -rf "$build"
}

# The Qt-free core and its tests, built with emscripten and run under node
# with the machine's own files (NODERAWFS), as ctest runs them on Linux.
test_core() {
    local build="$root/build-web-core"
    build_googletest
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_GUI=OFF -DBUILD_TESTING=ON -DCMAKE_PREFIX_PATH="$gtest_prefix" \
        -DCMAKE_FIND_ROOT_PATH="$gtest_prefix" \
        -DCMAKE_CXX_FLAGS="$wasm_flags" -DCMAKE_EXE_LINKER_FLAGS="$wasm_link_flags -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1" \
        >/dev/null
    cmake --build "$build" -j "$jobs"
    local failed=0 test
    for test in "$build"/tests/graph/graph_tests.js "$build"/tests/traversal/traversal_tests.js; do
        step "under node: ${test#"$build"/}"
        (cd "$(dirname "$test")" && node --no-experimental-fetch "$test" --gtest_brief=1) || failed=1
    done
    return $failed
}

gtest_prefix="$cache/googletest-wasm-emscripten-$(emscripten_version)"
if [[ ${1:-} == core ]]; then
    test_core
    exit
fi

# The program for the browser, from the same CMake files, and the site.
build_site() {
    local build="$root/build-web" benchmarks=${1:-OFF}
    EMSDK="$emsdk" cmake -S "$root" -B "$build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$emscripten_toolchain" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS="$benchmarks" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQt6LinguistTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6LinguistTools >/dev/null
    EMSDK="$emsdk" cmake --build "$build" -j "$jobs"
}

# The desktop build the browser tests compare with: its picture check and
# its protocol.
build_desktop_tools() {
    "$root/scripts/install-deps.sh" >/dev/null
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$root/build" -j "$jobs" --target bfs-tutor web_picture_check
}

# puppeteer-core from the npm registry, as the lock file names it, into the
# cache: it drives Debian's Chromium and downloads no browser.
install_browser_driver() {
    local driver="$cache/web-test"
    mkdir -p "$driver"
    if ! cmp -s "$root/tests/web/package-lock.json" "$driver/package-lock.json"; then
        cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$driver/"
        (cd "$driver" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
    fi
    echo "$driver/node_modules"
}

run_browser_tests() {
    local modules
    modules=$(install_browser_driver)
    build_desktop_tools
    step "the page in Chromium"
    NODE_PATH="$modules" node "$root/tests/web/browser-tests.js" "$root/build-web/site" "$root/build" \
        "$root/examples" "$@"
}

# The page against its goals, beside the desktop program's start-up on an
# X server of its own.
run_browser_bench() {
    local modules
    modules=$(install_browser_driver)
    "$root/scripts/install-deps.sh" xvfb libbenchmark-dev >/dev/null
    cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DBUILD_BENCHMARKS=ON >/dev/null
    cmake --build "$root/build-bench" -j "$jobs" --target startup_probe
    local n
    for n in $(seq 90 99); do [[ -e /tmp/.X$n-lock ]] || break; done
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    sleep 1
    step "the page against its goals"
    DISPLAY=":$n" XDG_RUNTIME_DIR=$(mktemp -d) NODE_PATH="$modules" node "$root/tests/web/browser-bench.js" \
        "$root/build-web/site" "$root/build-web/bench" "$root/build-bench/bench/startup_probe" "$@"
}

if [[ ${1:-} == bench ]]; then
    shift
    build_site ON
    run_browser_bench "$@"
    exit
fi
build_site
if [[ ${1:-} == test ]]; then
    shift
    step "the Qt-free core under node"
    test_core
    run_browser_tests "$@"
fi
