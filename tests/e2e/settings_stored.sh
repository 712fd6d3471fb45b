# A stored settings file: drawn in its colours at start, written back unchanged at Alt+F4.
. "$E2E_LIB"

# 10 x 10, pure blue background, red box, white tiles, black numbers.
printf '\012\000\000\000\000\000\377\000\377\000\000\000\377\377\377\000\000\000\000\000' >vekso15.cfg
stored=$(od -An -tx1 vekso15.cfg)
start_game
screenshot settings_stored
# Left of the box, below the banner, lies the window background.
set -- $(main_origin)
background=$(import -window root -crop "1x1+$(($1 + 3))+$(($2 + 300))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1)
[ "$background" = "#0000FF" ] || fail "background drawn as $background"
close_game
[ "$(od -An -tx1 vekso15.cfg)" = "$stored" ] || fail "stored settings came back as: $(od -An -tx1 vekso15.cfg)"
