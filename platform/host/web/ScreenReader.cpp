// The game's windows for the page's screen readers: the accounts Qt gives assistive technology
// (the same that the desktop's AT-SPI reads) described to the page, which keeps elements with
// ARIA roles over Qt's canvases; a press on such an element is the control's own press.
#include "platform/host/web/ScreenReader.h"

#include "platform/controls/Application.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <emscripten.h>

namespace {

EM_JS(void, ShowReaderTree, (const char* json), {
    if (typeof VeksoReader !== "undefined")
        VeksoReader.show(JSON.parse(UTF8ToString(json)), Module);
});

// What the page shows may be behind what is drawn until the next description.
EM_JS(void, MarkReaderTreeStale, (), {
    if (typeof VeksoReader !== "undefined")
        VeksoReader.stale();
});

// The description of one account and what stands under it, in JSON for the page.
class TreeWriter {
public:
    QString Text() const { return out_; }

    void Open(const QString& role, QAccessible::Id id, const QRect& rect, const QRect& within)
    {
        out_ += QStringLiteral("{\"role\":") + Quoted(role);
        if (id)
            out_ += QStringLiteral(",\"id\":%1").arg(id);
        // Relative to the element it stands in: the page nests them as positioned elements.
        out_ += QStringLiteral(",\"rect\":[%1,%2,%3,%4]")
                    .arg(rect.x() - within.x())
                    .arg(rect.y() - within.y())
                    .arg(rect.width())
                    .arg(rect.height());
    }

    void Field(const char* key, const QString& value)
    {
        if (value.isEmpty())
            return;
        out_ += QStringLiteral(",\"%1\":").arg(QLatin1String(key)) + Quoted(value);
    }

    void Flag(const char* key, bool value)
    {
        out_ += QStringLiteral(",\"%1\":%2").arg(QLatin1String(key), value ? QStringLiteral("true") : QStringLiteral("false"));
    }

    void BeginKids() { out_ += QStringLiteral(",\"kids\":["); }
    void Separate() { out_ += u','; }
    void EndKids() { out_ += u']'; }
    void Close() { out_ += u'}'; }

private:
    static QString Quoted(const QString& text)
    {
        QString quoted = QStringLiteral("\"");
        for (const QChar c : text) {
            if (c == u'"' || c == u'\\')
                quoted += u'\\' + QString(c);
            else if (c.unicode() < 0x20)
                quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                quoted += c;
        }
        return quoted + u'"';
    }

    QString out_;
};

// The ARIA role the page gives an account; empty for a plain container, "-" for one that a
// screen reader has nothing to read in (with what stands under it).
QString AriaRole(QAccessibleInterface* iface, bool topLevel)
{
    const QAccessible::State state = iface->state();
    switch (iface->role()) {
    case QAccessible::Window:
    case QAccessible::Dialog:
        // The page is the main window's frame: its content is the page's main part.
        if (!topLevel)
            return QString();
        return Application && iface->object() == Application->MainForm ? QStringLiteral("main") : QStringLiteral("dialog");
    case QAccessible::AlertMessage:
        return QStringLiteral("alertdialog");
    case QAccessible::MenuBar:
        return QStringLiteral("menubar");
    case QAccessible::PopupMenu:
        return QStringLiteral("menu");
    case QAccessible::MenuItem:
        return state.checkable ? QStringLiteral("menuitemcheckbox") : QStringLiteral("menuitem");
    case QAccessible::Separator:
        return QStringLiteral("separator");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("checkbox");
    case QAccessible::RadioButton:
        return QStringLiteral("radio");
    case QAccessible::EditableText:
        return QStringLiteral("textbox");
    case QAccessible::SpinBox:
        return QStringLiteral("spinbutton");
    case QAccessible::Slider:
        return QStringLiteral("slider");
    case QAccessible::ComboBox:
        return QStringLiteral("combobox");
    case QAccessible::List:
        return QStringLiteral("list");
    case QAccessible::ListItem:
        return QStringLiteral("listitem");
    case QAccessible::Table:
        return QStringLiteral("table");
    case QAccessible::Cell:
        return QStringLiteral("cell");
    case QAccessible::ColumnHeader:
        return QStringLiteral("columnheader");
    case QAccessible::RowHeader:
        return QStringLiteral("rowheader");
    case QAccessible::Graphic:
        return iface->text(QAccessible::Name).isEmpty() ? QStringLiteral("-") : QStringLiteral("img");
    case QAccessible::ScrollBar:
    case QAccessible::TitleBar:
    case QAccessible::ToolTip:
    case QAccessible::Sound:
        return QStringLiteral("-");
    default:
        return iface->text(QAccessible::Name).isEmpty() ? QString() : QStringLiteral("group");
    }
}

// The keys that do what the control does, as the desktop's AT-SPI bridge gives them: those of
// its first action, else its accelerator (a menu item's shortcut or access key).
QString KeyBinding(QAccessibleInterface* iface)
{
    QAccessibleActionInterface* actions = iface->actionInterface();
    const QStringList names = actions ? actions->actionNames() : QStringList();
    if (names.isEmpty())
        return {};
    const QStringList keys = actions->keyBindingsForAction(names.first());
    return keys.isEmpty() ? iface->text(QAccessible::Accelerator) : keys.join(u' ');
}

QList<QAccessibleInterface*> ShownChildren(QAccessibleInterface* iface)
{
    QList<QAccessibleInterface*> shown;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child && child->isValid() && !child->state().invisible)
            shown.append(child);
    }
    return shown;
}

// Panels of one size side by side, as the board's tiles stand in the box: the cells of a grid,
// by where each stands (the nearest cell: one slid part of the way stays in its own), the empty
// ones left empty. False when the children are not such panels.
struct Lattice {
    QPoint origin;
    QSize cell;
    int rows = 0;
    int columns = 0;
    QList<QList<QAccessibleInterface*>> at;
};

bool FindLattice(const QList<QAccessibleInterface*>& children, Lattice& lattice)
{
    if (children.size() < 3)
        return false;
    const QSize cell = children.first()->rect().size();
    if (cell.isEmpty())
        return false;
    QPoint origin = children.first()->rect().topLeft();
    for (QAccessibleInterface* child : children) {
        if (child->role() != QAccessible::Pane || child->rect().size() != cell || child->childCount() > 0)
            return false;
        origin.rx() = std::min(origin.x(), child->rect().x());
        origin.ry() = std::min(origin.y(), child->rect().y());
    }
    QList<QPoint> places;
    for (QAccessibleInterface* child : children) {
        const QPoint offset = child->rect().topLeft() - origin;
        const QPoint place(int(std::lround(double(offset.x()) / cell.width())),
                           int(std::lround(double(offset.y()) / cell.height())));
        if (places.contains(place))
            return false;
        places.append(place);
        lattice.columns = std::max(lattice.columns, place.x() + 1);
        lattice.rows = std::max(lattice.rows, place.y() + 1);
    }
    if (lattice.rows < 2 || lattice.columns < 2)
        return false;
    lattice.origin = origin;
    lattice.cell = cell;
    lattice.at = QList<QList<QAccessibleInterface*>>(lattice.rows, QList<QAccessibleInterface*>(lattice.columns));
    for (qsizetype i = 0; i < children.size(); ++i)
        lattice.at[places[i].y()][places[i].x()] = children[i];
    return true;
}

// Walks the accounts of the shown windows and writes what the page shows of them.
class TreeWalk {
public:
    explicit TreeWalk(TreeWriter& writer) : w_(writer) {}

    bool Seen(QAccessibleInterface* iface) const { return seen_.contains(QAccessible::uniqueId(iface)); }

    void Node(QAccessibleInterface* iface, const QRect& within, bool topLevel = false)
    {
        seen_.insert(QAccessible::uniqueId(iface));
        const QList<QAccessibleInterface*> children = ShownChildren(iface);
        const bool table = iface->role() == QAccessible::Table && iface->tableInterface();
        Lattice lattice;
        const bool grid = !table && FindLattice(children, lattice);
        const QString role = grid ? QStringLiteral("grid") : AriaRole(iface, topLevel);
        const QRect rect = iface->rect();
        w_.Open(role, QAccessible::uniqueId(iface), rect, within);
        w_.Field("name", iface->text(QAccessible::Name));
        w_.Field("description", iface->text(QAccessible::Description));
        const QAccessible::State state = iface->state();
        if (role == QStringLiteral("textbox") || role == QStringLiteral("spinbutton") || role == QStringLiteral("combobox"))
            w_.Field("value", iface->text(QAccessible::Value));
        w_.Field("keys", KeyBinding(iface));
        if (state.checkable)
            w_.Flag("checked", state.checked);
        if (state.disabled)
            w_.Flag("disabled", true);
        // Where the keys go, for the page to say as a desktop reader follows the focus.
        if (topLevel && state.active)
            w_.Flag("active", true);
        if (state.focused && !topLevel)
            w_.Flag("focused", true);
        if (QAccessibleActionInterface* actions = iface->actionInterface()) {
            if (actions->actionNames().contains(QAccessibleActionInterface::showMenuAction())) {
                QAccessibleInterface* menu = iface->childCount() > 0 ? iface->child(0) : nullptr;
                w_.Flag("expanded", menu && !menu->state().invisible);
            }
        }
        if (table)
            Rows(children, iface->tableInterface()->columnCount(), rect);
        else if (grid)
            Grid(lattice, rect);
        else
            Kids(children, rect);
        w_.Close();
    }

private:
    void Kids(const QList<QAccessibleInterface*>& children, const QRect& rect)
    {
        bool first = true;
        w_.BeginKids();
        for (QAccessibleInterface* child : children) {
            if (AriaRole(child, false) == QStringLiteral("-"))
                continue;
            if (!first)
                w_.Separate();
            first = false;
            Node(child, rect);
        }
        w_.EndKids();
    }

    // A table's cells come row by row, the header's first.
    void Rows(const QList<QAccessibleInterface*>& cells, int columns, const QRect& rect)
    {
        w_.BeginKids();
        for (qsizetype start = 0; columns > 0 && start < cells.size(); start += columns) {
            const QList<QAccessibleInterface*> row = cells.mid(start, columns);
            QRect bounds;
            for (QAccessibleInterface* cell : row)
                bounds |= cell->rect();
            if (start > 0)
                w_.Separate();
            w_.Open(QStringLiteral("row"), 0, bounds, rect);
            Kids(row, bounds);
            w_.Close();
        }
        w_.EndKids();
    }

    void Grid(const Lattice& lattice, const QRect& rect)
    {
        w_.BeginKids();
        for (int r = 0; r < lattice.rows; ++r) {
            const QRect row(lattice.origin + QPoint(0, r * lattice.cell.height()),
                            QSize(lattice.columns * lattice.cell.width(), lattice.cell.height()));
            if (r > 0)
                w_.Separate();
            w_.Open(QStringLiteral("row"), 0, row, rect);
            w_.BeginKids();
            for (int c = 0; c < lattice.columns; ++c) {
                if (c > 0)
                    w_.Separate();
                const QRect place(row.topLeft() + QPoint(c * lattice.cell.width(), 0), lattice.cell);
                QAccessibleInterface* tile = lattice.at[r][c];
                w_.Open(QStringLiteral("gridcell"), tile ? QAccessible::uniqueId(tile) : 0, place, row);
                if (tile) {
                    seen_.insert(QAccessible::uniqueId(tile));
                    w_.Field("name", tile->text(QAccessible::Name));
                }
                w_.Close();
            }
            w_.EndKids();
            w_.Close();
        }
        w_.EndKids();
    }

    TreeWriter& w_;
    QSet<QAccessible::Id> seen_;
};

// Describes the shown windows again once something in them changed: shown, hidden, moved,
// resized or repainted (a text, a check mark or a tile). Changes come in bursts (a drag repaints
// every frame): one description a tenth of a second is plenty for a reader.
class ReaderMirror : public QObject {
public:
    ReaderMirror() : QObject(qApp)
    {
        timer_.setSingleShot(true);
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, &ReaderMirror::Describe);
        qApp->installEventFilter(this);
    }

    void Start()
    {
        started_ = true;
        Describe();
    }

    static ReaderMirror* instance;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!started_ || timer_.isActive() || !watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::WindowTitleChange:
        case QEvent::ActionChanged:
            timer_.start();
            MarkReaderTreeStale();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Describe()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect page = screen ? screen->geometry() : QRect();
        TreeWriter writer;
        TreeWalk walk(writer);
        writer.Open(QString(), 0, page, QRect());
        writer.BeginKids();
        bool first = true;
        // The main window first, with its menus as they open; then the others as they were made.
        QList<QWidget*> windows = QApplication::topLevelWidgets();
        if (Application && windows.removeOne(Application->MainForm))
            windows.prepend(Application->MainForm);
        for (QWidget* window : windows) {
            if (!window->isVisible())
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
            if (!iface || walk.Seen(iface))
                continue;
            if (!first)
                writer.Separate();
            first = false;
            walk.Node(iface, page, true);
        }
        writer.EndKids();
        writer.Close();
        ShowReaderTree(writer.Text().toUtf8().constData());
    }

    QTimer timer_;
    bool started_ = false;
};

ReaderMirror* ReaderMirror::instance = nullptr;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void vekso15_reader_press(unsigned id)
{
    // Run by the program's own loop, as a click on the control would be: the press may open a
    // dialog that waits there.
    QTimer::singleShot(0, qApp, [id] {
        QAccessibleInterface* iface = QAccessible::accessibleInterface(QAccessible::Id(id));
        QAccessibleActionInterface* actions = iface && iface->isValid() ? iface->actionInterface() : nullptr;
        if (!actions)
            return;
        const QStringList names = actions->actionNames();
        for (const QString& action : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction(),
                                      QAccessibleActionInterface::toggleAction()}) {
            if (names.contains(action)) {
                actions->doAction(action);
                return;
            }
        }
    });
}

void WatchForScreenReader()
{
    if (ReaderMirror::instance)
        return;
    ReaderMirror::instance = new ReaderMirror;
    // Qt's own browser accessibility is given neither the root of the accounts nor their changes:
    // its elements, which leave out what the game needs and fail on windows made meanwhile, are
    // never made, even if its hidden switch were pressed.
    QAccessible::installRootObjectHandler([](QObject*) {});
    QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
}

void StartScreenReader()
{
    if (ReaderMirror::instance)
        ReaderMirror::instance->Start();
}
