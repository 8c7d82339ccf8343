#!/usr/bin/env bash
# Installs every tool and library the build and the tests need, from Debian's
# packages, and prepares the Wine prefix. Safe to run again: each step checks
# what is already there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/tools/env.sh"

packages=(
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  wine64 xvfb xdotool imagemagick fonts-liberation e2fsprogs
  cmake ninja-build clang libclang-rt-14-dev googletest libgtest-dev
  libpugixml-dev dpkg-dev clang-format python3 librsvg2-bin
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav ffmpeg sox
)

log() { printf '[setup] %s\n' "$*"; }

missing_packages() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

refuse_32bit_wine() {
  # These machines cannot run 32-bit code; wine32 breaks /usr/bin/wine.
  if dpkg --print-foreign-architectures | grep -q i386; then
    log "warning: the i386 architecture is enabled; this project never needs it"
  fi
  if dpkg-query -W -f='${Status}' wine32 2>/dev/null | grep -q 'install ok installed'; then
    log "error: wine32 is installed; remove it (apt-get remove wine32) and run again"
    exit 1
  fi
}

install_packages() {
  local need
  need=$(missing_packages)
  [ -z "$need" ] && return 0
  log "installing: $(echo $need)"
  export DEBIAN_FRONTEND=noninteractive
  # Another setup (a second checkout, a system update) may hold apt's locks
  # for a while: wait for them rather than fail.
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  # shellcheck disable=SC2086
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $need >/dev/null
}

# Writes a deb-src twin of every deb entry apt already uses, so that
# 'apt-get source' fetches from the same mirror and suite.
add_source_entries() {
  local out=/etc/apt/sources.list.d/quorvane-src.sources
  [ -f "$out" ] && return 0
  local src=/etc/apt/sources.list.d/debian.sources
  if [ -f "$src" ]; then
    sed -e 's/^Types:.*/Types: deb-src/' "$src" >"$out"
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' \
      >/etc/apt/sources.list.d/quorvane-src.list
    : >"$out"
  else
    log "error: no apt source list found"
    exit 1
  fi
  apt-get update -qq
}

fetch_pugixml_source() {
  if [ -f "$QV_DEPS/pugixml/src/pugixml.cpp" ]; then return 0; fi
  add_source_entries
  log "fetching pugixml's Debian source"
  rm -rf "$QV_DEPS/pugixml-fetch"
  mkdir -p "$QV_DEPS/pugixml-fetch"
  (cd "$QV_DEPS/pugixml-fetch" && apt-get source -qq pugixml >/dev/null 2>&1) || {
    apt-get update -qq
    (cd "$QV_DEPS/pugixml-fetch" && apt-get source -qq pugixml >/dev/null)
  }
  local dir
  dir=$(find "$QV_DEPS/pugixml-fetch" -mindepth 1 -maxdepth 1 -type d -name 'pugixml-*' | head -n 1)
  [ -f "$dir/src/pugixml.cpp" ] || { log "error: pugixml source not found"; exit 1; }
  rm -rf "$QV_DEPS/pugixml"
  mv "$dir" "$QV_DEPS/pugixml"
  rm -rf "$QV_DEPS/pugixml-fetch"
}

reg_add() { "$QV_WINE" reg add "$@" /f >/dev/null 2>&1; }

# Bump when the prefix's settings below change, so old prefixes catch up.
prefix_version=2

prepare_wine_prefix() {
  if [ "$(cat "$WINEPREFIX/.quorvane-ready" 2>/dev/null)" = "$prefix_version" ]; then return 0; fi
  log "preparing the Wine prefix in $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  "$QV_WINESERVER" -k </dev/null >/dev/null 2>&1 || true
  "$QV_WINE" wineboot -i </dev/null >/dev/null 2>&1
  # GDI+ finds no Arial without this replacement.
  reg_add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d "Liberation Sans"
  # Executables otherwise get a generic icon.
  reg_add 'HKCR\.exe' /ve /t REG_SZ /d exefile
  # A crash must end the process, not wait on the debugger's dialog.
  reg_add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0
  reg_add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /d ""
  reg_add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /t REG_SZ /d 0
  # Every program runs inside one virtual desktop: only there does a
  # low-level mouse hook see every pointer move.
  reg_add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default
  reg_add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1920x1080
  "$QV_WINESERVER" -w </dev/null >/dev/null 2>&1 || true
  echo "$prefix_version" >"$WINEPREFIX/.quorvane-ready"
}

# Every command the scripts call, at the path its package put it.
check_tools() {
  local missing="" t
  for t in "$QV_WINE" "$QV_WINESERVER"; do [ -x "$t" ] || missing="$missing $t"; done
  for t in xdotool Xvfb import convert identify cmake ninja clang clang++ clang-format \
    rsvg-convert ffmpeg sox python3 x86_64-w64-mingw32-g++-posix i686-w64-mingw32-g++-posix; do
    command -v "$t" >/dev/null || missing="$missing $t"
  done
  [ -z "$missing" ] || { log "error: not found after installing:$missing"; exit 1; }
}

main() {
  [ "$(id -u)" = 0 ] || { log "run as root (it installs packages)"; exit 1; }
  refuse_32bit_wine
  install_packages
  refuse_32bit_wine
  check_tools
  mkdir -p "$QV_DEPS"
  fetch_pugixml_source
  prepare_wine_prefix
  log "ready"
}

main "$@"
