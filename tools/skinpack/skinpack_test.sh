#!/usr/bin/env bash
# Packs a folder of tiny images, lists and unpacks the package, and checks the
# exit codes and messages for the usual mistakes.
#   skinpack_test.sh <skinpack> <work folder>
set -u
tool=$1 work=$2
rm -rf "$work" && mkdir -p "$work/images"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# expect <code> <command...>: runs the tool, keeping stdout and stderr.
expect() {
  local want=$1; shift
  "$tool" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" = "$want" ] || fail "skinpack $* exited $got, expected $want: $(cat "$work/err")"
}

names=(LeftBorder MiddleBorder RightBorder Break Close OpenFolder Indicator StackOff StackOn
  Folder ControlPanel MyComputer Recycler RecyclerFull Unknow Poof)
for i in "${!names[@]}"; do printf 'png%d' "$i" >"$work/images/${names[$i]}.png"; done
: >"$work/images/Close.png"

expect 0 build "$work/images" "$work/glass.kdsk" --name "Glas dunkel é" --layout tile
expect 0 list "$work/glass.kdsk"
grep -q '^name: *Glas dunkel é$' "$work/out" || fail "list shows the name: $(cat "$work/out")"
grep -q '^layout: *tile (2)$' "$work/out" || fail "list shows the layout"
grep -q '^version: *0x0503 ok$' "$work/out" || fail "list shows the version"
grep -Eq '^ +4 +Close +0 bytes +empty$' "$work/out" || fail "list marks the empty element"
grep -Eq '^ +15 +Poof +5 bytes$' "$work/out" || fail "list shows element sizes"

expect 0 build "$work/images" "$work/dist/Skins/Default.kdsk" --name Default
grep -q '^layout: *stretch' <("$tool" list "$work/dist/Skins/Default.kdsk") ||
  fail "build makes the output folder and stretches by default"

mkdir -p "$work/out-images" && echo keep >"$work/out-images/mine.txt"
expect 0 extract "$work/glass.kdsk" "$work/out-images/"
for name in "${names[@]}"; do
  cmp -s "$work/images/$name.png" "$work/out-images/$name.png" || fail "extract wrote $name.png"
done
[ -f "$work/out-images/mine.txt" ] || fail "extract left other files alone"
expect 0 extract "$work/glass.kdsk" "$work/new/deeper"
cmp -s "$work/images/Poof.png" "$work/new/deeper/Poof.png" || fail "extract creates the folder"

rm "$work/images/Break.png" "$work/images/Poof.png"
expect 1 build "$work/images" "$work/broken.kdsk" --name x
grep -q 'Break.png, Poof.png' "$work/err" || fail "build names the missing images"
[ ! -e "$work/broken.kdsk" ] || fail "a failed build writes nothing"

printf 'not a package' >"$work/junk.kdsk"
expect 1 list "$work/junk.kdsk"
head -c 100 "$work/glass.kdsk" >"$work/cut.kdsk"
expect 1 list "$work/cut.kdsk"
grep -q 'size field' "$work/err" || fail "list explains a wrong size: $(cat "$work/err")"
expect 1 extract "$work/cut.kdsk" "$work/never"
[ ! -e "$work/never" ] || fail "extracting an invalid package creates nothing"
expect 1 list "$work/missing.kdsk"

expect 2
expect 2 frobnicate
expect 2 build "$work/images" "$work/x.kdsk"
expect 2 build "$work/images" "$work/x.kdsk" --name x --layout diagonal
expect 2 list
expect 2 extract "$work/glass.kdsk"

exit $((failures > 0))
