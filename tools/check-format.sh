#!/usr/bin/env bash
# Fails when a C++ source or header in the repository doesn't match
# .clang-format, naming the places. The tests run it, so the layout never
# drifts; `clang-format -i FILE` mends a file.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find core win tests tools bench fuzz -name '*.cpp' -o -name '*.h' | sort)
fi
exec clang-format --dry-run -Werror "${files[@]}"
