#!/usr/bin/env bash
# The Debian package `make package` builds: its name, its declared
# dependencies and the list of its contents. Usage: check-package.sh <build folder>
set -euo pipefail

fail() {
    echo "package: FAILED: $*" >&2
    exit 1
}

[ $# -eq 1 ] || fail "usage: check-package.sh <build folder>"
build=$(readlink -f "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$out" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1) ||
    { cat "$out/cpack.log" >&2; fail "cpack failed"; }
shopt -s nullglob
debs=("$out"/courbix_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one courbix_*.deb, found ${#debs[@]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = courbix ] || fail "the package is not named courbix"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 qt6-qpa-plugins libc6 libstdc++6; do
    echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$needed" ||
        fail "the package does not depend on $needed"
done

dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | grep -v '/$' | sort >"$out/contents"
cat >"$out/expected" <<'LIST'
./usr/bin/courbix
./usr/share/applications/courbix.desktop
./usr/share/courbix/essaide1.html
./usr/share/courbix/f(x).bmp
./usr/share/courbix/para.bmp
./usr/share/icons/hicolor/64x64/apps/courbix.png
./usr/share/icons/hicolor/64x64/mimetypes/application-x-courbix.png
./usr/share/icons/hicolor/64x64/mimetypes/application-x-courbix-document.png
./usr/share/mime/packages/courbix.xml
LIST
sort -o "$out/expected" "$out/expected"
diff -u "$out/expected" "$out/contents" || fail "the package's contents differ from the list above"
echo "package: passed"
