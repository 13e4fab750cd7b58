#!/bin/sh
# Installs the built suite into a temporary prefix and starts the installed main program as a
# new player would: fresh HOME, no ZEPHYRION_FOLDER, offscreen. The per-user folder must be
# filled from the demo folder, the coupon loaded, the player told once, and nothing written
# under the prefix. Usage: install-test.sh BUILD-FOLDER
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install"

# The layout: programs in lib/zephyrion, entry points in bin, menu entries and icons.
for program in zephyrion zephyrion-cli Marovia bathmoi fenomena chat; do
    [ -x "$prefix/lib/zephyrion/$program" ] || fail "lib/zephyrion/$program missing"
done
for command in zephyrion zephyrion-cli zephyrion-marovia zephyrion-bathmoi zephyrion-fenomena \
               zephyrion-chat; do
    [ -x "$prefix/bin/$command" ] || fail "bin/$command missing"
done
[ -f "$prefix/share/zephyrion/demo/zephyrion.dat" ] || fail "demo folder missing"
for name in zephyrion zephyrion-marovia zephyrion-bathmoi zephyrion-fenomena zephyrion-chat; do
    desktop=$prefix/share/applications/$name.desktop
    [ -f "$desktop" ] || fail "$name.desktop missing"
    grep -q '^Name\[el\]=' "$desktop" || fail "$name.desktop has no Greek name"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "icon $icon missing"
    exec=$(sed -n 's/^Exec=//p' "$desktop")
    [ -x "$prefix/bin/$exec" ] || fail "$name.desktop starts $exec, not an entry point"
    desktop-file-validate "$desktop" || fail "$name.desktop does not validate"
done

# A new player: nothing but a HOME.
mkdir -p "$work/home"
touch "$work/stamp"
sleep 1
run_main() {
    env -u ZEPHYRION_FOLDER -u XDG_DATA_HOME HOME="$work/home" QT_QPA_PLATFORM=offscreen \
        ZEPHYRION_QUIT_WHEN_READY=1 "$prefix/bin/zephyrion" >"$1" 2>"$1.err" ||
        { cat "$1" "$1.err"; fail "the installed main program failed"; }
}
folder=$work/home/.local/share/zephyrion/
run_main "$work/first.out"
cat "$work/first.out"
[ -f "$folder/zephyrion.dat" ] || fail "the per-user folder was not filled"
cmp -s "$folder/zephyrion.dat" "$prefix/share/zephyrion/demo/zephyrion.dat" ||
    fail "the per-user match database is not the demo one"
grep -q "^message: Καλώς ήρθατε.*$folder.*Click εδώ για  ενημέρωση Αγώνων" "$work/first.out" ||
    fail "the player was not told where the folder is"
[ "$(grep -c '^message:' "$work/first.out")" -eq 1 ] || fail "other messages at the first start"
coupon=$(sed -n "s|^ready: $folder coupon=\([0-9]*\)$|\1|p" "$work/first.out")
[ -n "$coupon" ] && [ "$coupon" -gt 0 ] || fail "no coupon loaded from $folder"

# The second start uses the same folder and says nothing.
run_main "$work/second.out"
grep -q '^message:' "$work/second.out" && fail "told again at the second start"
grep -q "^ready: $folder coupon=$coupon$" "$work/second.out" || fail "second start differs"

# The command-line tool finds the same folder.
env -u ZEPHYRION_FOLDER -u XDG_DATA_HOME HOME="$work/home" "$prefix/bin/zephyrion-cli" \
    export --csv "$work/coupon.csv" >/dev/null || fail "zephyrion-cli export"
[ -s "$work/coupon.csv" ] || fail "zephyrion-cli wrote no coupon"

changed=$(find "$prefix" -newer "$work/stamp")
[ -z "$changed" ] || fail "written under the prefix: $changed"
echo "installed suite: per-user folder filled, coupon of $coupon matches loaded"
