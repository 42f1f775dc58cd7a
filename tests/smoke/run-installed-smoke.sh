#!/usr/bin/env bash
# The installed program: `cmake --install` staged under a DESTDIR, each file
# where the desktop looks for it, then the smoke test of the installed
# program started from an empty folder, far from the build folder and its
# copies of the pictures. Usage: run-installed-smoke.sh <build folder>
set -euo pipefail

fail() {
    echo "installed smoke: FAILED: $*" >&2
    exit 1
}

[ $# -eq 1 ] || fail "usage: run-installed-smoke.sh <build folder>"
build=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
stage=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$stage" "$elsewhere"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage.log" 2>&1 || { cat "$stage.log" >&2; rm -f "$stage.log"; fail "cmake --install failed"; }
rm -f "$stage.log"
root="$stage/usr"
for file in bin/courbix share/courbix/para.bmp "share/courbix/f(x).bmp" share/courbix/essaide1.html \
    share/applications/courbix.desktop share/mime/packages/courbix.xml \
    share/icons/hicolor/64x64/apps/courbix.png share/icons/hicolor/64x64/mimetypes/application-x-courbix.png \
    share/icons/hicolor/64x64/mimetypes/application-x-courbix-document.png; do
    [ -f "$root/$file" ] || fail "$file was not installed"
done
[ -x "$root/bin/courbix" ] || fail "the installed program cannot be run"

desktop="$root/share/applications/courbix.desktop"
grep -qx 'Exec=courbix %f' "$desktop" || fail "the desktop entry does not pass the file to the program"
grep -qx 'MimeType=application/x-courbix;application/x-courbix-document;' "$desktop" ||
    fail "the desktop entry does not name the types of the equation files and the documents"
grep -q '<mime-type type="application/x-courbix">' "$root/share/mime/packages/courbix.xml" ||
    fail "the type of the equation files is not declared"
grep -q '<glob pattern="\*.cbx"/>' "$root/share/mime/packages/courbix.xml" || fail "the .cbx extension is not declared"
grep -q '<mime-type type="application/x-courbix-document">' "$root/share/mime/packages/courbix.xml" ||
    fail "the type of the documents is not declared"
grep -q '<glob pattern="\*.courbix"/>' "$root/share/mime/packages/courbix.xml" ||
    fail "the .courbix extension is not declared"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
fi

bash "$here/run-smoke.sh" "$root/bin/courbix" "$elsewhere"
echo "installed smoke: passed"
