// The main window's layout, its new-game and exit commands, and the size check mark.
#include "app/MainWindow.h"

#include "app/ProgramIcon.h"
#include "board/CellGeometry.h"
#include "platform/controls/ColorDialog.h"
#include "platform/controls/Guard.h"
#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Timer.h"

#include <QAction>
#include <QCloseEvent>
#include <iterator>

TForm1::TForm1() : CvetD(new TColorDialog)
{
    setWindowTitle(QStringLiteral("Вексо - 15"));
    setWindowIcon(ProgramIcon());
    SetColor(clGreen);

    // The banner and the box take no pointer input, so every move over the board reaches the
    // client area's handlers; the tiles inside the box are skipped with it.
    Image2 = new TImage(Client(), 2, 3, 373, 67);
    Image2->LoadStretched(QStringLiteral(":/banner.svg"));
    Panel1 = new TPanel(Client());
    Panel1->SetBounds(BoxLeft, BoxTop, InitialBoxEdge, InitialBoxEdge);
    Panel1->SetBevelOuter(TBevel::Raised);
    Panel1->SetBevelInner(TBevel::Lowered);
    Panel1->SetBevelWidth(2);
    Panel1->SetColor(clTeal);
    Panel1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Timer1 = new TTimer(this);
    connect(Timer1, &QTimer::timeout, this, Guarded(this, &TForm1::Timer1Timer));
    CreateMainMenu();
    PlaceDesigned(235, 41, 395, 495);
    connect(Client(), &TClientArea::MouseMove, this, Guarded(this, &TForm1::FormMouseMove));
    connect(Client(), &TClientArea::MouseUp, this, Guarded(this, &TForm1::FormMouseUp));

    // An error in the creation handler is shown and creation goes on with what it finished.
    RunGuarded([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    delete CvetD;
}

void TForm1::N2Click()
{
    NewGame();
}

void TForm1::N4Click()
{
    close();
}

void TForm1::CheckSizeItem(int32_t index)
{
    // By board size, not by the menu's order: the menu may gain or reorder items.
    static_assert(std::size(SizeItems) == MaxBoardSize - MinBoardSize + 1);
    for (int32_t i = 0; i < int32_t(std::size(SizeItems)); ++i)
        (this->*SizeItems[i])->setChecked(i == index);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    RunGuarded([this] { FormClose(); });
    TForm::closeEvent(event);
}
