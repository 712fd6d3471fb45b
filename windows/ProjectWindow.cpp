// The project-information window: its picture and button, and the text block it builds itself.
#include "windows/ProjectWindow.h"

#include "platform/controls/Fonts.h"
#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Controls.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Every run of spaces belongs to the text.
const QString ProjectText = QStringLiteral(
    "  Проект Zorbalex - это набор логических игр и головоломок, как известных, так и не очень, "
    "реализованных    в    виде    компьютерных программ.   Данная программа - одна из них.");

} // namespace

TForm2::TForm2(TControls controls)
{
    setWindowTitle(QStringLiteral("Zorbalex"));
    RemoveBorderIcons();
    PlaceDesigned(260, 121, 339, 216);

    // The creation handler's panel and label go with the designed controls: a start-up instance,
    // never shown, keeps neither them nor their font.
    MakeControls(controls, [this] {
        Image1 = new TImage(Client(), 88, 0, 161, 41);
        Image1->setObjectName(QStringLiteral("Image1"));
        Image1->LoadStretched(QStringLiteral(":/zorbalex.svg"));
        Button1 = Button(Client(), "Button1", QRect(132, 148, 75, 25), QStringLiteral("OK"));
        connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
        FormCreate();
    });
}

void TForm2::FormCreate()
{
    InfoPanel = new TPanel(Client());
    InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
    InfoPanel->SetBounds(8, 45, 315, 89);
    InfoPanel->SetBevelInner(TBevel::Raised);
    InfoPanel->SetBevelOuter(TBevel::Lowered);

    // The label is placed from the panel's corner, at 8 + 7 = 15 and 45 + 12 = 57 in the client
    // area, so the panel must be made first.
    InfoLabel = WrappedLabel(InfoPanel, "InfoLabel", QRect(7, 12, 300, 64), ProjectText,
                             MappedFont(QStringLiteral("MS Sans Serif"), 10));
}

void TForm2::Button1Click()
{
    close();
}
