// The main window: banner, the box of tiles, the menu, and the handlers of the game.
#pragma once

#include "platform/controls/Form.h"

#include <cstdint>

class QAction;
class QMenu;
struct Appearance;
class TColorDialog;
class TImage;
class TPanel;
class TTimer;

class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;

    TImage* Image2;
    TPanel* Panel1;
    TTimer* Timer1;
    TColorDialog* CvetD;

    QMenu* N1;
    QAction* N2;
    QAction* N3;
    QAction* N4;
    QMenu* N5;
    QAction* N3x31;
    QAction* N4x41;
    QAction* N5x51;
    QAction* N6x61;
    QAction* N7x71;
    QAction* N8x81;
    QAction* N9x91;
    QAction* N10x101;
    QAction* N6;
    QMenu* N10;
    QAction* N11;
    QAction* N12;
    QAction* N13;
    QAction* N14;
    QAction* N15;
    QMenu* N7;
    QAction* N8;
    QAction* Zorbalex1;
    QAction* N9;

    // Board and play.
    void FormCreate();
    int32_t NomMesta(int32_t X, int32_t Y) const;
    void NewGame();
    int32_t Invers() const;
    void FormMouseMove(Qt::MouseButtons Shift, int X, int Y);
    void FormMouseUp(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y);
    void Timer1Timer();

    // Records.
    void VvImya();
    void N3Click();

    // Settings.
    void FormClose();
    void MetMenu(int32_t index);
    // The colour commands: the shared dialog, then its colour on this part of the appearance.
    void ChooseColor(TColor Appearance::*part);
    void N15Click();

    // Information windows.
    void N8Click();
    void N9Click();
    void Zorbalex1Click();

    // Application shell.
    void N2Click();
    void N4Click();
    // Exactly one size item checked: the one of board size MinBoardSize + index.
    void CheckSizeItem(int32_t index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMainMenu();
};

// The eight size items in board-size order, from 3 x 3 to 10 x 10: the menu, the size commands
// and the check mark are all made from this table.
inline constexpr QAction* TForm1::*SizeItems[] = {&TForm1::N3x31, &TForm1::N4x41, &TForm1::N5x51, &TForm1::N6x61,
                                                  &TForm1::N7x71, &TForm1::N8x81, &TForm1::N9x91, &TForm1::N10x101};
