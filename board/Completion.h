// The game clock's end: the check run after every pointer-button release.
#pragma once

class TForm1;

// Recognises a solved board, stops the clock, freezes the tiles and opens the name entry for a
// time that ranks among the ten best of this board size. form: the main window, whose clock it is.
void CheckCompletion(TForm1* form);
