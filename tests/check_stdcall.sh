#!/usr/bin/env bash
# Checks that every function of the 32-bit docklet interface takes off the
# stack the bytes the interface fixes: i686 stdcall symbols carry that count
# in their names ("_Name@bytes"). 32-bit code can't run on the build
# machines, so the symbol tables are what shows it.
#   check_stdcall.sh NM EXPECTED FILE...
set -euo pipefail
nm=$1 expected=$2
shift 2
symbols=$("$nm" "$@" | awk '{print $NF}' | sed 's/^_//' | sort -u)
missing=0
while read -r want; do
  case $want in '' | '#'*) continue ;; esac
  if ! grep -qx "$want" <<<"$symbols"; then
    name=${want%@*}
    found=$(grep -E "^${name}@[0-9]+$" <<<"$symbols" | tr '\n' ' ')
    echo "expected $want, found: ${found:-nothing}"
    missing=1
  fi
done <"$expected"
[ "$missing" = 0 ] && echo "every docklet interface function takes its bytes"
exit "$missing"
