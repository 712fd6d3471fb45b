// The keyboard of a page kept with the game, as a desktop keeps it with the active window.
#pragma once

// Once the application object exists: the page's listeners that hand the keyboard back to the
// game and keep the browser's menus off the keys.
void KeepKeysInGame();
