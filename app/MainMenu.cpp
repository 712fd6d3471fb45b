// The main menu tree, in the order of the menu bar, with access keys and shortcuts.
#include "app/MainWindow.h"

#include "platform/Guard.h"
#include "platform/Menus.h"

#include <QAction>
#include <QMenuBar>

namespace {

template <class Handler>
QAction* AddItem(QMenu* menu, const QString& caption, TForm1* form, Handler handler,
                 const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(caption);
    item->setShortcut(shortcut);
    QObject::connect(item, &QAction::triggered, form, Guarded(form, handler));
    return item;
}

template <class Handler>
QAction* AddSizeItem(QMenu* menu, const QString& caption, TForm1* form, Handler handler)
{
    QAction* item = AddItem(menu, caption, form, handler);
    // Plain check items, not a radio group: the size commands set the one check mark themselves,
    // and only the checked one shows a mark.
    item->setCheckable(true);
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
    N3x31 = AddSizeItem(N5, QStringLiteral("3 x 3"), this, &TForm1::N3x31Click);
    N4x41 = AddSizeItem(N5, QStringLiteral("4 x 4"), this, &TForm1::N4x41Click);
    N5x51 = AddSizeItem(N5, QStringLiteral("5 x 5"), this, &TForm1::N5x51Click);
    N6x61 = AddSizeItem(N5, QStringLiteral("6 x 6"), this, &TForm1::N6x61Click);
    N7x71 = AddSizeItem(N5, QStringLiteral("7 x 7"), this, &TForm1::N7x71Click);
    N8x81 = AddSizeItem(N5, QStringLiteral("8 x 8"), this, &TForm1::N8x81Click);
    N9x91 = AddSizeItem(N5, QStringLiteral("9 x 9"), this, &TForm1::N9x91Click);
    N10x101 = AddSizeItem(N5, QStringLiteral("10 x 10"), this, &TForm1::N10x101Click);
    N6 = N5->addSeparator();
    N10 = AddSubmenu(N5, QStringLiteral("Настройка цвета"));
    N11 = AddItem(N10, QStringLiteral("Цвет общего фона"), this, &TForm1::N11Click);
    N12 = AddItem(N10, QStringLiteral("Цвет коробки"), this, &TForm1::N12Click);
    N13 = AddItem(N10, QStringLiteral("Цвет шашечек"), this, &TForm1::N13Click);
    N14 = AddItem(N10, QStringLiteral("Цвет чисел"), this, &TForm1::N14Click);
    N15 = AddItem(N10, QStringLiteral("Цвета по умолчанию"), this, &TForm1::N15Click);

    N7 = AddMenu(bar, QStringLiteral("?"));
    N8 = AddItem(N7, QStringLiteral("&Помощь"), this, &TForm1::N8Click, QKeySequence(Qt::Key_F1));
    Zorbalex1 = AddItem(N7, QStringLiteral("Zorbalex"), this, &TForm1::Zorbalex1Click);
    N9 = AddItem(N7, QStringLiteral("&О программе"), this, &TForm1::N9Click);
}
