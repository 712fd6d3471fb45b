#!/bin/sh
# End to end under Wine: the installer runs silently, the game starts as its Start-menu shortcut
# starts it, a real drag moves a tile, the menu and the help window come up in Russian, Alt+F4
# ends it with status 0 and its settings in the player's data folder, which the uninstaller leaves.
# Then Alt+F4 with the notice box up ends the game at once, and at 144 dpi the windows, scaled by
# 1.5, stand wholly on the 1024 x 768 screen.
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

# drawn <window>: whether the window shows more than a few colours.
drawn() { [ "$(import -window "$1" -format '%k' info: 2>/dev/null || echo 0)" -gt 8 ]; }

# on_screen <window>: whether the whole window lies on the screen; WHERE says where it lies.
on_screen() {
    read_origin "$1"
    read_size "$1"
    WHERE="$ORIGIN_X,$ORIGIN_Y ${WIDTH}x$HEIGHT"
    [ "$ORIGIN_X" -ge 0 ] && [ "$ORIGIN_Y" -ge 0 ] &&
        [ $((ORIGIN_X + WIDTH)) -le "$SCREEN_WIDTH" ] && [ $((ORIGIN_Y + HEIGHT)) -le "$SCREEN_HEIGHT" ]
}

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

closed=$(now_ms)
close_game
cfg="$data_dir/vekso15.cfg"
[ -f "$cfg" ] || fail "no vekso15.cfg in the data folder after Alt+F4"
[ "$(wc -c <"$cfg")" -eq 20 ] || fail "vekso15.cfg has $(wc -c <"$cfg") bytes"
step "Alt+F4: exit status 0 after $(($(now_ms) - closed)) ms, a 20-byte vekso15.cfg in $data_dir"

# The records of a size with none: the system's notice box, which has no owner, so the game goes
# on answering while it is up. Closing the main window meanwhile ends the program at once, with
# its settings written as at every close.
rm "$cfg"
start_game
# "Рекорды", the game menu's second item, as choose_menu_item reaches it; the windows up just
# before Return (the open menu's among them) tell the notice box apart.
open_menu
menu_bar_key Left
menu_bar_key Right
xdotool key Down
with_menu=$(visible_window_ids)
xdotool key Return
poll 15 new_window_besides "$with_menu" || { screenshot wine-notice; fail "no notice box for 4 x 4 without records"; }
notice=$(visible_window_ids | grep -vxF "$with_menu" | head -n 1)
# Its text drawn, in Wine's own sans face: more than its background and its button's colours.
poll 10 drawn "$notice" || true
screenshot wine-notice
# The box has the keyboard; a click on the banner gives it back to the main window, as a player's
# click would.
read_origin "$MAIN_WINDOW"
xdotool mousemove $((ORIGIN_X + 300)) $((ORIGIN_Y + 50)) click 1
closed=$(now_ms)
close_game
[ "$(wc -c <"$cfg")" -eq 20 ] || fail "closed with the notice up, the game wrote no 20-byte vekso15.cfg"
step "Alt+F4 with the notice up (wine-notice.png): exit status 0 after $(($(now_ms) - closed)) ms, vekso15.cfg written"

# At 150 % (144 dpi) every window scales by 1.5, and on this 1024 x 768 screen the main window's
# designed place would put its bottom below the screen's edge: it stands wholly on the screen,
# as does the help window. Wine takes a new resolution in a new session of its server.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
wineserver -k
wineserver -w
start_game
poll 15 on_screen "$MAIN_WINDOW" || { screenshot wine-144dpi; fail "at 144 dpi the main window lies at $WHERE"; }
[ "$WIDTH" -ge 580 ] || fail "at 144 dpi the main window is $WIDTH px wide: not scaled by 1.5"
main_at=$WHERE
xdotool windowfocus --sync "$MAIN_WINDOW" 2>/dev/null || true
xdotool key --window "$MAIN_WINDOW" F1
help=$(wait_window "Помощь") || fail "no help window at 144 dpi"
poll 15 on_screen "$help" || { screenshot wine-144dpi; fail "at 144 dpi the help window lies at $WHERE"; }
help_at=$WHERE
screenshot wine-144dpi
xdotool windowfocus --sync "$help" 2>/dev/null || true
xdotool key --window "$help" alt+F4
poll 10 window_gone "Помощь" || fail "the help window stayed open at 144 dpi"
close_game
step "144 dpi (wine-144dpi.png): main window at $main_at, help window at $help_at, both on the screen"

wine "$program_dir/uninstall.exe" /S || fail "the uninstaller exited with status $?"
# The uninstaller runs on from a copy of itself in the temporary folder.
none_left() { [ ! -e "$1" ] && [ ! -e "$2" ]; }
poll 30 none_left "$program_dir/vekso15.exe" "$shortcut" || fail "the uninstaller left the program or its shortcut"
poll 30 [ ! -e "$program_dir" ] || fail "the uninstaller left $program_dir"
[ "$(wc -c <"$cfg")" -eq 20 ] || fail "the uninstaller took the player's settings"
step "uninstalled: program and shortcut gone, vekso15.cfg kept"
