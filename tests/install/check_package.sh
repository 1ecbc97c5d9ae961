#!/usr/bin/env bash
# The Debian package as the README makes it: built with CPack from the build folder into a
# temporary folder, then its control fields, its files and Lintian's verdict.
#   check_package.sh <build folder> <version>
set -euo pipefail
build=$1 version=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
# The setup script installs every tool used here: a missing one is a fault, not a reason to skip.
for tool in cpack dpkg-deb dpkg-shlibdeps lintian file; do
    command -v "$tool" >/dev/null || fail "$tool is missing; bash scripts/setup.sh installs it"
done

temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$temp" >"$temp/cpack.log" 2>&1 \
    || { cat "$temp/cpack.log"; fail "cpack failed"; }
deb=$temp/quenra_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$temp"; fail "no $(basename "$deb")"; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quenra ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# The libraries the program links, found by dpkg-shlibdeps, and what the linker cannot see: the
# fonts. libqt6gui6 also holds the xcb platform and JPEG plugins the windows load, libqt6svg6
# the SVG ones. The plan's workbooks are written with libxlsxwriter and read with libzip and
# expat, by the window and quenra-plan alike.
depends=$(field Depends)
for package in fonts-crosextra-carlito fonts-noto-cjk libc6 libqt6core6 libqt6gui6 \
    libqt6widgets6 libqt6svg6 libqt6printsupport6 libxlsxwriter4 libzip4 libexpat1; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

dpkg-deb -c "$deb" >"$temp/contents"
for path in ./usr/bin/quenra ./usr/bin/quenra-plan ./usr/share/quenra/Lubricator.db ./usr/share/quenra/device/m13.jpg \
    ./usr/share/applications/ ./usr/share/metainfo/ ./usr/share/man/man1/quenra.1.gz \
    ./usr/share/doc/quenra/copyright; do
    grep -q " $path" "$temp/contents" || fail "the package lacks $path"
done
if awk '{ print $2 }' "$temp/contents" | grep -vqx root/root; then
    fail "files not owned by root"
fi
dpkg-deb -x "$deb" "$temp/tree"
for program in quenra quenra-plan; do
    file "$temp/tree/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
done

# No error; warnings and notes are printed for the reader.
status=0
lintian --fail-on error "$deb" >"$temp/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$temp/lintian.log" || true
[ "$status" -eq 0 ] || fail "Lintian finds errors"
echo "package checked: $(basename "$deb")"
