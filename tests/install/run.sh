#!/usr/bin/env bash
# The installed game: `cmake --install` into an empty prefix and the Debian package unpacked into
# an empty root each give programs that start from there alone, headless, to their first frame;
# the shipped desktop entry, metainfo and man pages pass their validators.
#   run.sh BUILD_DIR SOURCE_DIR APP_ID
set -uo pipefail
build=$1 source=$2 app_id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$work/home"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
start=$SECONDS

# Every file a desktop installation needs, and the game started from the prefix alone.
check_tree() {
    local prefix=$1 what=$2
    for file in bin/sawdust bin/sawdust-sim bin/sawdust-save share/sawdust/woodworking.json \
        share/sawdust/blacksmithing.json "share/applications/$app_id.desktop" \
        "share/metainfo/$app_id.metainfo.xml" share/doc/sawdust/copyright \
        share/man/man6/sawdust.6 share/man/man6/sawdust-sim.6 share/man/man6/sawdust-save.6 \
        share/icons/hicolor/48x48/apps/$app_id.png share/icons/hicolor/512x512/apps/$app_id.png; do
        [ -s "$prefix/$file" ] || fail "$what: no $file"
    done
    "$prefix/bin/sawdust" --help >"$work/help" 2>&1 || fail "$what: sawdust --help failed"
    grep -qx "Campaign files: $prefix/share/sawdust" "$work/help" ||
        fail "$what: campaign files not from the prefix: $(grep Campaign "$work/help")"
    printf 'advance 0.1\nscreenshot %s\n' "$work/$what.png" >"$work/first.desk"
    "$prefix/bin/sawdust" --script "$work/first.desk" >"$work/out" 2>&1 ||
        fail "$what: the game does not start: $(tail -n 3 "$work/out")"
    [ -s "$work/$what.png" ] || fail "$what: no first frame"
    echo state | "$prefix/bin/sawdust-sim" | grep -q '"OakLog"' || fail "$what: sawdust-sim plays no campaign"
    "$prefix/bin/sawdust-save" --version | grep -q "sawdust-save" || fail "$what: sawdust-save --version"
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
check_tree "$work/prefix" install

desktop-file-validate "$work/prefix/share/applications/$app_id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$work/prefix/share/metainfo/$app_id.metainfo.xml" >"$work/as" 2>&1 ||
    fail "metainfo: $(cat "$work/as")"
# Each page warns of nothing and names every option its program's --help lists.
for program in sawdust sawdust-sim sawdust-save; do
    page="$work/prefix/share/man/man6/$program.6"
    warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "$program.6: $warnings"
    rendered=$(LC_ALL=C.UTF-8 groff -man -Tascii "$page" 2>/dev/null | sed 's/.\x08//g')
    for option in $("$work/prefix/bin/$program" --help | grep -oE -- '--[a-z][a-z-]+' | sort -u); do
        grep -qF -- "$option" <<<"$rendered" || fail "$program.6 lacks $option"
    done
done

# The Debian package, unpacked as dpkg would install it, starts too.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack" 2>&1) ||
    fail "cpack: $(tail -n 5 "$work/cpack")"
deb=$(find "$work/package" -maxdepth 1 -name 'sawdust_*.deb' | head -n 1)
if [ -n "$deb" ]; then
    dpkg-deb --field "$deb" Depends | grep -q "libsdl2-2.0-0" || fail "the package depends on no SDL2"
    dpkg-deb -x "$deb" "$work/root"
    check_tree "$work/root/usr" package
    echo "package: $(basename "$deb"), $(($(stat -c %s "$deb") / 1024)) KiB"
else
    fail "cpack made no .deb"
fi
echo "install checks took $((SECONDS - start)) s"
exit "$failed"
