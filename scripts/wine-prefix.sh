#!/bin/sh
# Makes the Wine prefix $WINEPREFIX for the Windows build's programs, once:
# a later call finds it ready and does nothing.
set -e
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$WINEPREFIX/.pelgath-ready" ] && exit 0
rm -rf "$WINEPREFIX"
echo "Making the Wine prefix $WINEPREFIX..."
wineboot --init >/dev/null 2>&1
# No window manager waits, and a crash ends the program instead of opening
# Wine's crash dialog.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wineserver -w
touch "$WINEPREFIX/.pelgath-ready"
