#!/usr/bin/env bash
# Builds the Debian package and checks it and its desktop files:
#   scripts/package.sh        (the package lands in build-package/)
# Install it with: sudo apt-get install ./build-package/bfs-tutor_*.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-package"

"$root/scripts/install-deps.sh" dpkg-dev fakeroot lintian desktop-file-utils appstream
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr >/dev/null || { echo "error: cmake could not configure $build" >&2; exit 1; }
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null) || { echo "error: cpack failed" >&2; exit 1; }
package=$(ls -t "$build"/bfs-tutor_*.deb | head -n 1)

echo "== checks"
desktop-file-validate "$root/data/io.github.bfstutor.BfsTutor.desktop"
appstreamcli validate --no-net --explain "$root/data/io.github.bfstutor.BfsTutor.metainfo.xml"
# Errors fail; the warnings that stay are listed, with why, in docs/packaging.md.
lintian --fail-on error "$package"
echo "package: $package"
