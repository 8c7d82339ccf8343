# Shared paths and the quiet Wine environment. Sourced by the scripts.
QV_ROOT=${QV_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
QV_BUILD=${QV_BUILD:-$QV_ROOT/build}
QV_DEPS=${QV_DEPS:-$QV_BUILD/deps}
export WINEPREFIX=${WINEPREFIX:-$QV_BUILD/wineprefix}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree=;mshtml=;winemenubuilder.exe=;winealsa.drv=d;winepulse.drv=d"}
# Debian's wine64 package puts the loader and the server in /usr/lib/wine/ and
# nothing on PATH (the wine package, which adds the wrappers, needs wine32).
# Fixed paths, so that this file may be sourced before the package is there.
QV_WINE=${QV_WINE:-/usr/lib/wine/wine64}
QV_WINESERVER=${QV_WINESERVER:-/usr/lib/wine/wineserver64}
