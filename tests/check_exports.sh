#!/usr/bin/env bash
# Compares a DLL's exported names with the list kept in the repository.
set -euo pipefail
objdump=$1 dll=$2 expected=$3
actual=$("$objdump" -p "$dll" | awk '/\[Ordinal\/Name Pointer\] Table/{t=1;next} t&&/^\t\[/{print $NF} t&&/^$/{t=0}' | sort)
want=$(grep -v '^#' "$expected" | sort)
if [ "$actual" != "$want" ]; then
  echo "exports of $(basename "$dll") differ"
  echo "expected:"; echo "$want"
  echo "actual:"; echo "$actual"
  exit 1
fi
echo "exports match: $(echo $actual)"
