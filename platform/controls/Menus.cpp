// Menus that draw unchecked check items as plain items: the size menu shows one mark, not eight
// boxes; on a touch screen their items are as tall as a finger needs.
#include "platform/controls/Menus.h"

#include "platform/host/Host.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace {

// The application's style with a drop-down menu's items at least as tall as the host asks; the
// menu bar, which a finger reaches at its designed height, is left as it is.
class FingerSizedItems : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type == CT_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator)
            size.setHeight(std::max(size.height(), MenuItemLeastHeight()));
        return size;
    }
};

class MarkOnlyWhenChecked : public QMenu {
public:
    MarkOnlyWhenChecked(const QString& caption, QWidget* parent) : QMenu(caption, parent)
    {
        // Set only where it acts: a style's own drawing may look for its class on the widget.
        if (MenuItemLeastHeight() > 0) {
            static auto* fingerSized = new FingerSizedItems;
            fingerSized->setParent(QApplication::instance());
            setStyle(fingerSized);
        }
    }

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
