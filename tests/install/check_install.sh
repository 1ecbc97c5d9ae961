#!/usr/bin/env bash
# The installed tree as a user's system sees it: the build's install rules run into a temporary
# DESTDIR, then the files are checked, the desktop entry and the AppStream data go through their
# validators, and the installed program runs from there.
#   check_install.sh <build folder> <application id> <version>
set -euo pipefail
build=$1 id=$2 version=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
# The setup script installs every tool used here: a missing one is a fault, not a reason to skip.
for tool in desktop-file-validate appstreamcli groff file; do
    command -v "$tool" >/dev/null || fail "$tool is missing; bash scripts/setup.sh installs it"
done

temp=$(mktemp -d)
program_pid=
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    rm -rf "$temp"
}
trap cleanup EXIT
root=$temp/root
prefix=$root/usr

DESTDIR=$root cmake --install "$build" --prefix /usr >"$temp/install.log" \
    || { cat "$temp/install.log"; fail "cmake --install failed"; }

# Every file, and nothing else. The pictures of device/ are those the build drew.
expected=$temp/expected
{
    echo "usr/bin/quenra"
    echo "usr/bin/quenra-plan"
    echo "usr/share/applications/$id.desktop"
    echo "usr/share/doc/quenra/changelog.gz"
    echo "usr/share/doc/quenra/copyright"
    echo "usr/share/doc/quenra/examples/plan-example.csv"
    for size in 16 32 48 64 128 256; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
    echo "usr/share/man/man1/quenra-plan.1.gz"
    echo "usr/share/man/man1/quenra.1.gz"
    echo "usr/share/metainfo/$id.metainfo.xml"
    echo "usr/share/quenra/Bearingspec.db"
    echo "usr/share/quenra/Lubricator.db"
    (cd "$build/run" && find device -type f ! -name '.*' -printf 'usr/share/quenra/%p\n')
} | LC_ALL=C sort >"$expected"
(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$temp/found"
diff -u "$expected" "$temp/found" || fail "the installed files differ from the expected list"
grep -q 'usr/share/quenra/device/m13.jpg' "$expected" || fail "no dial pictures were drawn"
for program in quenra quenra-plan; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done

# Desktop entry: valid, named after the id, starting the program on the user's own catalogue.
entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
for line in "Exec=quenra --user-catalogue" "Icon=$id" "Name=quenra Calculation" \
    "Name[zh_TW]=quenra 潤滑計算器" "Type=Application" "StartupWMClass=quenra" "Actions=plan;" \
    "[Desktop Action plan]" "Exec=quenra --user-catalogue --plan" "Name[zh_TW]=廠區潤滑計畫"; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks the line '$line'"
done
grep -q '^Comment=.' "$entry" && grep -q '^Comment\[zh_TW\]=.' "$entry" \
    || fail "the desktop entry lacks a comment in both languages"
grep -qE '^Categories=.*Science;.*Engineering;' "$entry" || fail "the categories are not Science;Engineering"

# AppStream data: valid, for this id and version, with screenshots and both languages.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
for text in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "<release version=\"$version\"" "<summary xml:lang=\"zh-TW\">" "<p xml:lang=\"zh-TW\">" \
    "/screenshots/main-en.png</image>" "/screenshots/main-zh.png</image>" \
    "/screenshots/motor-en.png</image>" "<content_rating"; do
    grep -qF "$text" "$metainfo" || fail "the AppStream data lacks $text"
done

# Icons: the PNGs at their sizes.
for size in 16 32 48 64 128 256; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" \
        | grep -q "PNG image data, $size x $size," || fail "the $size px icon is not a $size px PNG"
done

# Manual pages: compressed, formatted without a warning, naming what they must.
check_page() { # <page> <text it must contain>...
    local man=$prefix/share/man/man1/$1.1.gz
    shift
    gzip -t "$man" || fail "$man is not gzip"
    warnings=$(zcat "$man" | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $man: $warnings"
    page=$(zcat "$man" | groff -man -Tutf8 2>/dev/null | sed 's/.\x08//g')
    for text in "$@"; do
        grep -qF -- "$text" <<<"$page" || fail "$man does not mention $text"
    done
}
check_page quenra --catalogue --user-catalogue --lang --help --version Lubricator.db Bearingspec.db \
    device/ XDG_DATA_HOME XDG_RUNTIME_DIR TMPDIR "EXIT STATUS" KEYBOARD Ctrl+Shift+C \
    "quenra-plan(1)" --plan "PLANT PLAN" .xlsx
check_page quenra-plan --catalogue --lang --start --output --pdf --help --version "EXIT STATUS" \
    POINTS.csv examples/plan-example.csv "quenra(1)"

# The installed program answers on the command line.
for program in quenra quenra-plan; do
    [ "$("$prefix/bin/$program" --version)" = "$program (quenra Calculation) $version" ] \
        || fail "bin/$program --version"
done
# The plan tool works on the installed sample and example (a point of the example is wrong on
# purpose, which exit status 1 reports).
status=0
"$prefix/bin/quenra-plan" --catalogue "$prefix/share/quenra" -o "$temp/plan.csv" \
    "$prefix/share/doc/quenra/examples/plan-example.csv" 2>"$temp/plan.err" || status=$?
if [ "$status" -gt 1 ]; then
    cat "$temp/plan.err" >&2
    fail "quenra-plan cannot read the installed sample or example"
fi
grep -q '^.*point,area,mode,' "$temp/plan.csv" || fail "quenra-plan wrote no plan"

# The installed program finds its sample from where it lies, and fills the user's folder with
# it: all of it on the first start, only what is missing on the next, never replacing a file.
# The program is stopped once its start has copied what it should; the window is not looked at.
home=$temp/home
mkdir -p "$home"
user=$home/data/quenra
same_as_sample() { diff -r "$prefix/share/quenra" "$user" >/dev/null 2>&1; }
start_until_same_as_sample() {
    HOME=$home XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=offscreen \
        "$prefix/bin/quenra" --user-catalogue >"$temp/program.log" 2>&1 &
    program_pid=$!
    for _ in $(seq 200); do
        same_as_sample && break
        kill -0 "$program_pid" 2>/dev/null || { cat "$temp/program.log"; fail "the program ended"; }
        sleep 0.1
    done
    kill "$program_pid" && wait "$program_pid" 2>/dev/null || true
    program_pid=
}
start_until_same_as_sample
same_as_sample || { diff -r "$prefix/share/quenra" "$user"; fail "the first start did not copy the sample"; }

# The user edits the catalogue and loses a picture; the lost picture comes back, the edit stays.
echo "PLANT-60,60" >"$user/Lubricator.db"
rm "$user/device/m1.jpg"
same_as_sample() { cmp -s "$prefix/share/quenra/device/m1.jpg" "$user/device/m1.jpg"; }
start_until_same_as_sample
same_as_sample || fail "the lost picture did not come back"
[ "$(cat "$user/Lubricator.db")" = "PLANT-60,60" ] || fail "the second start replaced the user's edit"
echo "installed tree checked"
