#!/bin/bash
# Installs a build into a scratch folder, validates the desktop files, and plays the installed game from elsewhere.
set -euo pipefail
build=$(realpath "${1:?usage: check-install.sh BUILD_FOLDER}")
source=$(cd "$(dirname "$0")/.." && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$stage"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$stage"/usr/share/metainfo/*.xml

cd /
for program in "$stage"/usr/bin/*; do
    "$program" --help | grep -q -- --version
    "$program" --version
done
"$source/tests/window/click.sh" "$stage/usr/bin"
