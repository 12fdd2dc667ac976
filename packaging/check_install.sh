#!/usr/bin/env bash
# Installs the game into a scratch prefix and packs the .deb, then checks that each holds what a
# desktop looks for, where it looks: the program, the desktop entry, the icons and the AppStream
# metadata, the entry and metadata valid where the validators are installed.
#   check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
id="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

expected=(
  bin/brontor
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/48x48/apps/$id.png"
  "share/icons/hicolor/256x256/apps/$id.png"
)
fail() { echo "check_install: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
for f in "${expected[@]}"; do [ -s "$prefix/$f" ] || fail "missing after cmake --install: $f"; done
"$prefix/bin/brontor" --version | grep -q '^brontor ' || fail "the installed game does not run"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry does not validate"
else
  echo "desktop-file-validate is not installed: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "AppStream metadata does not validate"
else
  echo "appstreamcli is not installed: AppStream metadata not validated"
fi

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null) || fail "cpack could not make the .deb"
deb="$(ls "$work"/deb/*.deb)"
contents="$(dpkg-deb -c "$deb")"
for f in "${expected[@]}"; do grep -q " \./usr/$f\$" <<<"$contents" || fail "missing in the .deb: /usr/$f"; done
depends="$(dpkg-deb -f "$deb" Depends)"
for d in fonts-dejavu-core libsdl2; do grep -q "$d" <<<"$depends" || fail "the .deb does not depend on $d: $depends"; done
echo "install and .deb hold the game, its desktop entry, icons and metadata"
