// The main menu tree, in the order of the menu bar, with access keys and shortcuts.
#include "app/MainWindow.h"

#include "board/CellGeometry.h"
#include "platform/controls/Guard.h"
#include "platform/controls/Menus.h"
#include "settings/Appearance.h"

#include <QAction>
#include <QMenuBar>
#include <functional>
#include <iterator>

namespace {

// The four colour items: each lets the player pick one part of the appearance in the dialog.
struct ColorItem {
    QAction* TForm1::*item;
    const char* caption;
    TColor Appearance::*part;
};

const ColorItem ColorItems[] = {
    {&TForm1::N11, "Цвет общего фона", &Appearance::Background},
    {&TForm1::N12, "Цвет коробки", &Appearance::Box},
    {&TForm1::N13, "Цвет шашечек", &Appearance::Tile},
    {&TForm1::N14, "Цвет чисел", &Appearance::Number},
};

// command: a handler of the window, or anything else callable with the window.
template <class Command>
QAction* AddItem(QMenu* menu, const QString& caption, TForm1* form, Command command, const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(caption);
    item->setShortcut(shortcut);
    QObject::connect(item, &QAction::triggered, form,
                     [form, command] { RunGuarded([&] { std::invoke(command, form); }); });
    return item;
}

} // namespace

void TForm1::CreateMainMenu()
{
    QMenuBar* bar = menuBar();

    N1 = AddMenu(bar, QStringLiteral("&Игра"));
    N2 = AddItem(N1, QStringLiteral("&Новая"), this, &TForm1::N2Click, QKeySequence(Qt::Key_F2));
    N3 = AddItem(N1, QStringLiteral("&Рекорды"), this, &TForm1::N3Click);
    N4 = AddItem(N1, QStringLiteral("&Выход"), this, &TForm1::N4Click, QKeySequence(Qt::ALT | Qt::Key_F4));

    N5 = AddMenu(bar, QStringLiteral("На&стройка"));
    for (int32_t index = 0; index < int32_t(std::size(SizeItems)); ++index) {
        const int32_t size = MinBoardSize + index;
        QAction* item = AddItem(N5, QStringLiteral("%1 x %1").arg(size), this,
                                [index](TForm1* form) { form->MetMenu(index); });
        // Plain check items, not a radio group: the size commands set the one check mark
        // themselves, and only the checked one shows a mark.
        item->setCheckable(true);
        this->*SizeItems[index] = item;
    }
    N6 = N5->addSeparator();
    N10 = AddSubmenu(N5, QStringLiteral("Настройка цвета"));
    for (const ColorItem& c : ColorItems)
        this->*c.item = AddItem(N10, QString::fromUtf8(c.caption), this,
                                [part = c.part](TForm1* form) { form->ChooseColor(part); });
    N15 = AddItem(N10, QStringLiteral("Цвета по умолчанию"), this, &TForm1::N15Click);

    N7 = AddMenu(bar, QStringLiteral("?"));
    N8 = AddItem(N7, QStringLiteral("&Помощь"), this, &TForm1::N8Click, QKeySequence(Qt::Key_F1));
    Zorbalex1 = AddItem(N7, QStringLiteral("Zorbalex"), this, &TForm1::Zorbalex1Click);
    N9 = AddItem(N7, QStringLiteral("&О программе"), this, &TForm1::N9Click);
}
