# Shared paths and the quiet Wine environment. Sourced by the scripts.
QV_ROOT=${QV_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
QV_BUILD=${QV_BUILD:-$QV_ROOT/build}
QV_DEPS=${QV_DEPS:-$QV_BUILD/deps}
export WINEPREFIX=${WINEPREFIX:-$QV_BUILD/wineprefix}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree=;mshtml=;winemenubuilder.exe=;winealsa.drv=d;winepulse.drv=d"}
# Debian installs the 64-bit loader outside PATH when wine32 is absent.
if [ -x /usr/lib/wine/wine64 ]; then QV_WINE=/usr/lib/wine/wine64; else QV_WINE=wine64; fi
QV_WINESERVER=${QV_WINESERVER:-wineserver}
