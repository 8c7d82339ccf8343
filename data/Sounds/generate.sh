#!/usr/bin/env bash
# Makes the "Default" sound scheme: eleven short, quiet sounds, one per
# event, and the scheme file naming them. The WAV files are checked in; run
# this again (it needs sox) after changing a sound here.
set -euo pipefail
out="$(cd "$(dirname "$0")" && pwd)/Default"
mkdir -p "$out"

# name: sox synth arguments. Each is a few soft sine or pluck notes with a
# short fade, kept well below full scale.
sounds=(
  "OnClick:synth 0.06 sine 1320 fade 0.003 0.06 0.04 vol 0.35"
  "OnPopupMenu:synth 0.09 sine 660-990 fade 0.005 0.09 0.05 vol 0.3"
  "OnSelectPopupMenu:synth 0.07 sine 1175 fade 0.003 0.07 0.04 vol 0.3"
  "OnHidePopupMenu:synth 0.09 sine 990-660 fade 0.005 0.09 0.05 vol 0.3"
  "OnEmptyTrash:synth 0.3 pinknoise fade 0.01 0.3 0.2 lowpass 1800 vol 0.35"
  "OnFullTrash:synth 0.18 pluck 220 fade 0.005 0.18 0.1 vol 0.4"
  "OnAddItem:synth 0.16 sine 523-1046 fade 0.005 0.16 0.08 vol 0.3"
  "OnDeleteItem:synth 0.16 sine 1046-392 fade 0.005 0.16 0.08 vol 0.3"
  "OnStackOpen:synth 0.2 pluck 660 fade 0.005 0.2 0.12 vol 0.35"
  "OnStackHide:synth 0.2 pluck 440 fade 0.005 0.2 0.12 vol 0.35"
  "OnStackClick:synth 0.05 sine 1568 fade 0.002 0.05 0.03 vol 0.3"
)

{
  printf '[Main]\r\nDescription=Default\r\n'
  for entry in "${sounds[@]}"; do
    name=${entry%%:*}
    # shellcheck disable=SC2086
    sox -q -n -r 22050 -c 1 -b 16 "$out/$name.wav" ${entry#*:}
    printf '%s=%s.wav\r\nEnable%s=1\r\n' "$name" "$name" "$name"
  done
} >"$out/Default.ini"
