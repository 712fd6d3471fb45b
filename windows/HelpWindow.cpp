// The help window's layout; its close button is its only control that takes the focus.
#include "windows/HelpWindow.h"

#include "platform/controls/Application.h"
#include "platform/controls/Fonts.h"
#include "platform/controls/Image.h"
#include "platform/controls/Controls.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// Hyphenated by hand for the label's width; every run of spaces belongs to the text.
const QString HelpIntro = QStringLiteral(
    "     Программа представляет собой класси- ческу игру в пятнашки. Передвигая шашеч- ки  с "
    "числами,  пользуясь  при этом  одной свободной клеткой, нужно установить их в правильном "
    "порядке. ");

// Adjacent literals join with nothing between them, so the space after "по-" must stay: it lets
// the line wrap inside that word. Changing the wording, font or label width means placing the
// hyphen again.
const QString HelpSizes = QStringLiteral(
    "    В  отличие  от  традиционных  пятнашек с размером коробки  4 x 4, данная программа "
    "поддерживает  и  другие  размеры  (от 3 x 3 до 10 x 10).   Шашечки  передвигаются  с  по- "
    "мощью \"мыши\".  Все задачи разрешимы.               Удачи Вам в решении задач !");

} // namespace

// The label and button pointers are still null until MakeControls has run the callback, so
// window-level settings belong here and anything that touches a control belongs in CreateControls.
TFormHelp::TFormHelp(TControls controls)
{
    setWindowTitle(QStringLiteral("Помощь"));
    RemoveBorderIcons();
    PlaceDesigned(281, 142, 313, 310);
    SetColor(clWindow);
    MakeControls(controls, [this] { CreateControls(); });
}

void TFormHelp::CreateControls()
{
    const QFont text = MappedFont(QStringLiteral("MS Sans Serif"), 10);
    Image1 = new TImage(Client(), 16, 8, 49, 33);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->LoadIcon(QStringLiteral(":/icon.svg"), QSize(32, 32));
    Label2 = AutoSizeLabel(Client(), "Label2", 88, 8, QStringLiteral("Вексо - 15"),
                           MappedFont(QStringLiteral("MS Sans Serif"), 14, true));
    // This box covers y 48 to 129 and the next starts at 128, so the two texts read as one block.
    // The second ends at 233, 15 above the button; a longer text needs a taller box and everything
    // below it moved down.
    Label1 = WrappedLabel(Client(), "Label1", QRect(8, 48, 281, 81), HelpIntro, text);
    Label3 = WrappedLabel(Client(), "Label3", QRect(8, 128, 287, 105), HelpSizes, text);

    BitBtn1 = Button(Client(), "BitBtn1", QRect(92, 248, 121, 25), QStringLiteral("Закрыть"));
    BitBtn1->setIcon(Application->StandardIcon(QStyle::SP_DialogCloseButton));
    // The click goes straight to QWidget::close, so the form needs no handler of its own.
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}
