#!/bin/sh
# End to end under Wine: the installer runs silently, the game starts as its Start-menu shortcut
# starts it, a real drag moves a tile, the menu and the help window come up in Russian, Alt+F4
# ends it with status 0 and its settings in the player's data folder, which the uninstaller leaves.
# usage: wine-e2e.sh <setup.exe>   (under with-xvfb.sh, in a fresh WINEPREFIX; ARTEFACTS set)
set -eu
# shellcheck source-path=SCRIPTDIR source=../../tests/e2e/lib.sh
. "$E2E_LIB"
setup=$1
user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
program_dir="$user_dir/AppData/Local/Programs/Vekso15"
data_dir="$user_dir/AppData/Local/Vekso15"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Вексо-15.lnk"

step() { printf 'e2e: %s\n' "$*"; }

wine "$setup" /S || fail "the installer exited with status $?"
for file in vekso15.exe Qt6Core.dll Qt6Svg.dll platforms/qwindows.dll translations/qtbase_ru.qm qt.conf \
    LICENSE.txt libstdc++-6.dll uninstall.exe; do
    [ -f "$program_dir/$file" ] || fail "installed without $file"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
{ [ -d "$data_dir" ] && [ -z "$(ls -A "$data_dir")" ]; } || fail "no empty data folder"
step "installed silently: program in $program_dir, shortcut, empty data folder"

# Explorer's way of starting a shortcut: its target, in its working directory. Both are read from
# the shortcut: the target is its link information's local path (ANSI), the working directory a
# UTF-16 string after its length. Started so, start /wait hands back the game's exit status (it
# does not wait for a shortcut it is given itself).
windows_user_dir="C:\\users\\$(id -un)\\AppData"
target=$(x86_64-w64-mingw32-strings -a "$shortcut" | grep -x 'C:\\.*\.exe' | head -n 1)
work_dir=$(x86_64-w64-mingw32-strings -a -el "$shortcut" | sed -n 's/^.\{0,1\}\(C:\\.*\)$/\1/p' |
    grep -v '\.exe$' | head -n 1)
[ "$target" = "$windows_user_dir\\Local\\Programs\\Vekso15\\vekso15.exe" ] ||
    fail "the shortcut starts \"$target\""
[ "$work_dir" = "$windows_user_dir\\Local\\Vekso15" ] || fail "the shortcut starts the game in \"$work_dir\""
GAME="$PWD/start-shortcut.sh"
printf '#!/bin/sh\nexec wine start /wait /d "%s" "%s"\n' "$work_dir" "$target" >"$GAME"
chmod +x "$GAME"
start_game
step "the shortcut starts $target in $work_dir; window \"Вексо - 15\" appeared"

# The window's X11 counterpart begins with the menu bar, as on Linux.
poll 20 find_blank "$MAIN_WINDOW" || { screenshot wine-start; fail "no teal blank cell on the board"; }
screenshot wine-start
drag_into_blank "$BLANK_X" "$BLANK_Y"
poll 10 moved_into_blank "$BLANK_X" "$BLANK_Y" || { screenshot wine-drag; fail "the tile did not move into the blank"; }
screenshot wine-drag
step "a real drag moved the tile left of the blank into it"

# The menu bar's first menu, opened by a click on it: a screenshot shows its items.
before=$(visible_windows)
open_menu
screenshot wine-menu
xdotool key Escape
poll 10 windows_at_most "$before" || true
step "the game menu opened (wine-menu.png)"

xdotool windowfocus --sync "$MAIN_WINDOW" 2>/dev/null || true
xdotool key --window "$MAIN_WINDOW" F1
help=$(wait_window "Помощь") || { screenshot wine-help; fail "no help window \"Помощь\""; }
screenshot wine-help
xdotool windowfocus --sync "$help" 2>/dev/null || true
xdotool key --window "$help" alt+F4
poll 10 window_gone "Помощь" || fail "the help window stayed open"
step "the help window \"Помощь\" opened (wine-help.png) and closed"

close_game
cfg="$data_dir/vekso15.cfg"
[ -f "$cfg" ] || fail "no vekso15.cfg in the data folder after Alt+F4"
[ "$(wc -c <"$cfg")" -eq 20 ] || fail "vekso15.cfg has $(wc -c <"$cfg") bytes"
step "Alt+F4: exit status 0, a 20-byte vekso15.cfg in $data_dir"

wine "$program_dir/uninstall.exe" /S || fail "the uninstaller exited with status $?"
# The uninstaller runs on from a copy of itself in the temporary folder.
none_left() { [ ! -e "$1" ] && [ ! -e "$2" ]; }
poll 30 none_left "$program_dir/vekso15.exe" "$shortcut" || fail "the uninstaller left the program or its shortcut"
poll 30 [ ! -e "$program_dir" ] || fail "the uninstaller left $program_dir"
[ "$(wc -c <"$cfg")" -eq 20 ] || fail "the uninstaller took the player's settings"
step "uninstalled: program and shortcut gone, vekso15.cfg kept"
