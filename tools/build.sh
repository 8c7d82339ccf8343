#!/usr/bin/env bash
# Configures (once) and builds the named configurations: native, win64, win32.
set -euo pipefail
source "$(dirname "$0")/env.sh"

configure() {
  local config=$1 dir="$QV_BUILD/$1"
  [ -f "$dir/build.ninja" ] && return 0
  local args=(-S "$QV_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
  case $config in
    native) args+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug) ;;
    win64 | win32)
      args+=(-DCMAKE_TOOLCHAIN_FILE="$QV_ROOT/cmake/toolchain-$config.cmake"
        -DQV_PUGIXML_SOURCE="$QV_DEPS/pugixml") ;;
    *) echo "unknown configuration: $config" >&2; exit 2 ;;
  esac
  cmake "${args[@]}" >/dev/null
}

for config in "${@:-native win64 win32}"; do
  for c in $config; do
    echo "[build] $c"
    configure "$c"
    cmake --build "$QV_BUILD/$c"
  done
done
