// A panel's accessible name is its caption, and its visible children read top to bottom, left to
// right, whatever order they were made or stacked in.
#include "platform/controls/PanelAccessible.h"

#include "platform/controls/Panel.h"

#include <QAccessibleWidget>
#include <QList>
#include <algorithm>

namespace {

class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TPanel*>(widget())->Caption();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return int(ReadingOrder().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = ReadingOrder();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(ReadingOrder().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    // Worked out when asked rather than kept up to date, so moving a child costs nothing more.
    // Hidden children are left out: they are not there for the player either.
    QList<QWidget*> ReadingOrder() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->isHidden())
                children.append(child);
        }
        std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
        return children;
    }
};

} // namespace

QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object)
{
    // Asked by class name before Qt's own factory is asked with the base's, "QFrame", whatever the
    // order the factories were installed in.
    if (className == QLatin1String(TPanel::staticMetaObject.className()))
        return new PanelAccessible(static_cast<TPanel*>(object));
    return nullptr;
}
