// The about box's layout: a fixed dialog centred on the screen.
#include "windows/AboutBox.h"

#include "platform/controls/Fonts.h"
#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Controls.h"

#include <QLabel>
#include <QPushButton>

// Builds a small fixed dialog in two stages: the constructor sets up the window itself, then
// passes CreateControls to MakeControls, with the controls argument deciding when it runs. Until
// it has run, the member pointers stay null, so code that touches them must come afterwards. The
// OK button is the default one, and its click reaches OKButtonClick, which closes the window.
TAboutBox::TAboutBox(TControls controls)
{
    setWindowTitle(QStringLiteral("О программе"));
    RemoveBorderIcons();
    FixClientSize(298, 182);
    CenterOnScreen();
    MakeControls(controls, [this] { CreateControls(); });
}

void TAboutBox::CreateControls()
{
    Panel1 = new TPanel(Client());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The panel spans x 8 to 289 in a client area 298 wide and ends at y 137, which leaves a gap
    // of 11 above the button at 148.
    Panel1->SetBounds(8, 8, 281, 129);
    Panel1->SetBevelInner(TBevel::Raised);
    Panel1->SetBevelOuter(TBevel::Lowered);

    ProgramIcon = new TImage(Panel1, 16, 16, 65, 57);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->LoadStretched(QStringLiteral(":/about.svg"));
    ProductName = AutoSizeLabel(Panel1, "ProductName", 104, 24, QStringLiteral("Вексо - 15"),
                                MappedFont(QStringLiteral("MS Sans Serif"), 10, true));
    // This is a copy, so the label changes only when setPalette hands it back, and its other
    // colour roles are kept.
    QPalette maroon = ProductName->palette();
    maroon.setColor(QPalette::WindowText, ToQColor(clMaroon));
    ProductName->setPalette(maroon);
    Label1 = AutoSizeLabel(Panel1, "Label1", 104, 48, QStringLiteral("Классическая игра-головоломка"), font());

    // The credit line: a copyright sign in the symbol font, then the text beside it.
    Label2 = WrappedLabel(Panel1, "Label2", QRect(16, 80, 17, 23), QStringLiteral("©"),
                          MappedFont(QStringLiteral("Symbol"), 14, true));
    QPalette black = Label2->palette();
    black.setColor(QPalette::WindowText, ToQColor(clBlack));
    Label2->setPalette(black);
    Label3 = WrappedLabel(Panel1, "Label3", QRect(45, 86, 188, 19), QStringLiteral("Проект Zorbalex"),
                          MappedFont(QStringLiteral("MS Sans Serif"), 8, true));

    // Centred by hand: (298 - 75) / 2 = 111.5, taken as 111, so a new client width needs a new x
    // here.
    OKButton = Button(Client(), "OKButton", QRect(111, 148, 75, 25), QStringLiteral("OK"));
    SetDefaultButton(OKButton);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick()
{
    close();
}
