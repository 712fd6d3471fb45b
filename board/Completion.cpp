// The clock's tick and the completion check; what qualifies a time is decided with the records file.
#include "board/Completion.h"

#include "app/MainWindow.h"
#include "board/GameState.h"
#include "board/MarkUpdates.h"
#include "board/MoveMark.h"
#include "board/Solved.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Timer.h"
#include "records/RecordsFile.h"

void TForm1::Timer1Timer()
{
    ++ElapsedSeconds;
}

void CheckCompletion(TForm1* form)
{
    if (!CompletesGame(NumbersByCell().Cells(), form->Timer1->Enabled()))
        return;
    form->Timer1->SetEnabled(false);

    // Only the tiles next to the blank carry marks; clearing them freezes the board.
    for (const MarkUpdate& around : MarksAround(TileCount, BoardSize))
        Board[around.cell]->HelpContext = MoveNone;

    // An unreadable records file raises here: the game stays completed and no name entry opens.
    if (ResultQualifies(BoardSize, ElapsedSeconds))
        form->VvImya();
}
