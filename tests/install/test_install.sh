#!/usr/bin/env bash
# Installs the built clock into a scratch prefix and checks that a desktop
# finds it: the binary, a valid desktop entry and its icon.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/tempovar"
desktop-file-validate "$prefix/share/applications/tempovar.desktop"
grep -qx 'Exec=tempovar' "$prefix/share/applications/tempovar.desktop"
grep -qx 'Icon=tempovar' "$prefix/share/applications/tempovar.desktop"
size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/32x32/apps/tempovar.png")
test "$size" = 32x32
echo "installed: bin/tempovar, share/applications/tempovar.desktop, 32x32 icon"
