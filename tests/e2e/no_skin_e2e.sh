#!/usr/bin/env bash
# Without any skin package the dock says so in the chosen language, under
# that language's title, and ends.
source "$(dirname "$0")/lib.sh"

fresh_program_folder
rm -f "$PROG/Skins/"*.kdsk
language=$(ls "$PROG/Languages/" | grep -v '^english' | head -n 1)
name=$(sed -n 's:.*<languagename>\(.*\)</languagename>.*:\1:p' "$PROG/Languages/$language")
expected=$(sed -n 's:.*<skinnotfound>\(.*\)</skinnotfound>.*:\1:p' "$PROG/Languages/$language" |
  sed 's/&quot;/"/g; s/&apos;/'"'"'/g; s/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g')
[ -n "$expected" ] || fail "no skinnotfound text in $language"
title=$(sed -n 's:.*<errortitle>\(.*\)</errortitle>.*:\1:p' "$PROG/Languages/$language")
[ -n "$title" ] || fail "no errortitle text in $language"
printf '<?xml version="1.0" encoding="utf-8"?>\n<settings><language>%s</language></settings>\n' \
  "$name" >"$PROG/Settings.xml"
start_dock
wait_for 60 qvctl msgbox "$title" || fail "no message box captioned $title"
text=$(qvctl msgbox "$title")
[ "$text" = "$expected" ] || fail "message text: '$text', expected '$expected'"
qvctl ok "$title"
wait_for 30 process_gone "$DOCK_PID" || fail "the dock did not end"
echo "no skin: ok"
