// Menus that draw unchecked check items as plain items: the size menu shows one mark, not eight boxes.
#include "platform/controls/Menus.h"

#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>

namespace {

class MarkOnlyWhenChecked : public QMenu {
public:
    using QMenu::QMenu;

protected:
    // The style draws an empty box for an unchecked check item; drawn as an item that cannot be
    // checked, it shows nothing there. The column for the marks stays, so captions keep their place.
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
    auto* menu = new MarkOnlyWhenChecked(caption, bar);
    bar->addMenu(menu);
    return menu;
}

QMenu* AddSubmenu(QMenu* menu, const QString& caption)
{
    auto* submenu = new MarkOnlyWhenChecked(caption, menu);
    menu->addMenu(submenu);
    return submenu;
}
