// Menus that draw unchecked check items as plain items.
#include "platform/Menus.h"

#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>

namespace {

class ClassicMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    // The style draws an empty box for an unchecked check item; a classic menu draws nothing.
    // The column for the marks stays, so captions keep their place.
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override
    {
        QMenu::initStyleOption(option, action);
        if (option->checkType == QStyleOptionMenuItem::NonExclusive && !option->checked)
            option->checkType = QStyleOptionMenuItem::NotCheckable;
    }
};

} // namespace

QMenu* AddMenu(QMenuBar* bar, const QString& caption)
{
    auto* menu = new ClassicMenu(caption, bar);
    bar->addMenu(menu);
    return menu;
}

QMenu* AddSubmenu(QMenu* menu, const QString& caption)
{
    auto* submenu = new ClassicMenu(caption, menu);
    menu->addMenu(submenu);
    return submenu;
}
