// The completion check; what qualifies a time is decided with the records file.
#include "board/Completion.h"

#include "app/Forms.h"
#include "app/MainWindow.h"
#include "board/GameState.h"

void TForm1::Timer1Timer()
{
    ++ElapsedSeconds;
}

void CheckCompletion()
{
    // Recognising the solved board, stopping the clock and the name entry come with the records.
}
