// How the records window and the name entry look: the grid's current cell, whole texts, the rows
// filling the grid, what a screen reader finds in it, and the check mark on both OK buttons.
#include "RecordsFixtures.h"
#include "RecordsScene.h"
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/StringGrid.h"
#include "records/NameEntryWindow.h"
#include "records/RecordsTexts.h"
#include "records/RecordsWindow.h"
#include "records/TimeTexts.h"
#include "support/TestMain.h"
#include "windows/HelpWindow.h"

#include <QAccessible>
#include <climits>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPushButton>
#include <QTest>

namespace {

// A paint device that keeps the texts drawn on it, each as one string, as the painter hands them on.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size) {}

    QStringList Texts() const { return engine_.texts; }
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        default: return size_.width();
        }
    }

private:
    struct Engine : QPaintEngine {
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }
        Type type() const override { return User; }
        QStringList texts;
    };

    QSize size_;
    mutable Engine engine_;
};

void SaveArtefact(QWidget* widget, const QString& name)
{
    QDir().mkpath(QStringLiteral(VEKSO_ARTEFACTS));
    widget->grab().save(QStringLiteral(VEKSO_ARTEFACTS "/%1.png").arg(name));
}

// The records window that "Рекорды" opens on a file of these entries, for board size 4.
TFormRek* ViewRecords(TForm1* form, const Rows& rows)
{
    BoardSize = 4;
    WriteFile(RecordsFileName(4), EntryBytes(rows));
    form->N3->trigger();
    const QList<TFormRek*> tables = VisibleForms<TFormRek>();
    return tables.size() == 1 ? tables.front() : nullptr;
}

// The records window that OK of a name entry opens after a solved 4 x 4 game.
TFormRek* EnterRecord(TForm1* form, const QString& name, int seconds)
{
    BoardSize = 4;
    ElapsedSeconds = seconds;
    form->VvImya();
    const QList<TFormVV*> entries = VisibleForms<TFormVV>();
    if (entries.size() != 1)
        return nullptr;
    TypeText(entries.front()->Edit1, name);
    QTest::mouseClick(entries.front()->BitBtn1, Qt::LeftButton);
    const QList<TFormRek*> tables = VisibleForms<TFormRek>();
    return tables.size() == 1 ? tables.front() : nullptr;
}

QImage IconImage(const QIcon& icon, qreal scale)
{
    return icon.pixmap(QSize(16, 16), scale).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class RecordsLookTest : public QObject {
    Q_OBJECT

private slots:
    // Opened either way, the grid takes the keyboard but its current cell stays below the header,
    // whatever the keys and the pointer ask; Enter still presses OK.
    void currentCellStaysOutOfTheHeader_data()
    {
        QTest::addColumn<bool>("viewer");
        QTest::newRow("viewer") << true;
        QTest::newRow("after a name entry") << false;
    }

    void currentCellStaysOutOfTheHeader()
    {
        QFETCH(bool, viewer);
        RecordsScene scene;
        TFormRek* table = viewer ? ViewRecords(scene.Form(), Numbered({10, 20, 30}))
                                 : EnterRecord(scene.Form(), QStringLiteral("Аня"), 30);
        QVERIFY(table);
        QVERIFY(QTest::qWaitForWindowActive(table));
        TStringGrid* grid = table->TabRek;
        QTRY_VERIFY(grid->hasFocus());
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, 0));
        QVERIFY(grid->selectionModel()->selectedIndexes().isEmpty());
        SaveArtefact(table, viewer ? QStringLiteral("records-viewer") : QStringLiteral("records-after-entry"));

        QTest::keyClick(grid, Qt::Key_Up);
        QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(grid, Qt::Key_PageUp);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
        QVERIFY(grid->currentIndex().row() >= grid->FixedRows());
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->currentIndex().row(), 2);

        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(!table->isVisible());
    }

    // Wide names of up to 21 bytes and the longest times are drawn whole: never an ellipsis, only
    // the cell's edge cuts what cannot fit.
    void textsAreDrawnWhole()
    {
        RecordsScene scene;
        const Rows rows{{QString(20, QLatin1Char('W')), 2147483647},
                        {QString(21, QLatin1Char('W')), -2147483647 - 1},
                        {QString(20, QChar(0x0429)), 359999},
                        {QString(21, QChar(0x0416)), 3599},
                        {QStringLiteral("Мм") + QString(19, QLatin1Char('m')), 86399},
                        {QString(21, QLatin1Char('i')), 0}};
        TFormRek* table = ViewRecords(scene.Form(), rows);
        QVERIFY(table);
        TStringGrid* grid = table->TabRek;
        SaveArtefact(table, QStringLiteral("records-wide-texts"));

        TextRecorder recorder(grid->size());
        grid->render(&recorder);
        // A text of two scripts is handed on in two runs, so cells are looked for in the runs joined.
        const QStringList painted = recorder.Texts();
        const QString joined = painted.join(QString());
        const QFontMetrics metrics(grid->font());
        for (int place = 1; place <= rows.size(); ++place) {
            for (int col = 1; col < 3; ++col) {
                const QString text = grid->Cells(col, place);
                QVERIFY2(joined.contains(text), qPrintable(text));
                qInfo("%s: %d px of %d", qPrintable(text), metrics.horizontalAdvance(text), grid->ColWidth(col) - 2);
            }
        }
        for (const QString& text : painted)
            QVERIFY2(!text.contains(QChar(0x2026)) && !text.contains(QStringLiteral("...")), qPrintable(text));
    }

    // Eleven rows of 15 pixels, each with its line, inside the two-pixel edge: 2 + 11 * 16 + 2 = 180.
    // The column lines run down to the grid's last pixel row, so no band is left below the rows.
    void rowsAndLinesFillTheGrid()
    {
        RecordsScene scene;
        TFormRek* table = ViewRecords(scene.Form(), Numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QVERIFY(table);
        TStringGrid* grid = table->TabRek;
        QCOMPARE(grid->size(), QSize(368, 180));
        const int edge = grid->frameWidth();
        QCOMPARE(edge, 2);
        QCOMPARE(grid->rowViewportPosition(10) + grid->rowHeight(10), grid->viewport()->height());
        QCOMPARE(grid->viewport()->height(), 176);

        const QImage image = grid->grab().toImage();
        const QRgb line = grid->palette().color(QPalette::Mid).rgb();
        const int bottom = grid->height() - edge - 1;
        for (int col = 0; col < 2; ++col) {
            const int x = edge + grid->columnViewportPosition(col) + grid->columnWidth(col) - 1;
            QCOMPARE(image.pixel(x, bottom), line);
        }
        QCOMPARE(image.pixel(edge + 100, edge + grid->rowHeight(0) - 1), line);
    }

    // A screen reader reads the header row as the column header of ten rows: no numbered phantom
    // header, no row header.
    void screenReadersFindTheHeaderRow()
    {
        RecordsScene scene;
        TFormRek* table = ViewRecords(scene.Form(), {{QStringLiteral("Ёжик"), 65}});
        QVERIFY(table);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(table->TabRek);
        QVERIFY(grid && grid->tableInterface());
        QCOMPARE(grid->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = grid->tableInterface();
        QCOMPARE(cells->rowCount(), 10);
        QCOMPARE(cells->columnCount(), 3);

        const QStringList header = RecordsHeader();
        const QStringList first{QStringLiteral("  1"), QStringLiteral("Ёжик"), FormatResultTime(65)};
        for (int col = 0; col < 3; ++col) {
            QAccessibleInterface* cell = cells->cellAt(0, col);
            QVERIFY(cell && cell->tableCellInterface());
            QCOMPARE(cell->text(QAccessible::Name), first[col]);
            const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.front()->role(), QAccessible::ColumnHeader);
            QCOMPARE(headers.front()->text(QAccessible::Name), header[col]);
            QVERIFY(cell->tableCellInterface()->rowHeaderCells().isEmpty());
            QCOMPARE(cells->columnDescription(col), header[col]);
        }

        QStringList headerTexts;
        for (int i = 0; i < grid->childCount(); ++i) {
            QAccessibleInterface* child = grid->child(i);
            QVERIFY(child->role() == QAccessible::Cell || child->role() == QAccessible::ColumnHeader);
            QCOMPARE(grid->indexOfChild(child), i);
            if (child->role() == QAccessible::ColumnHeader)
                headerTexts << child->text(QAccessible::Name);
        }
        QCOMPARE(headerTexts, header);
        QCOMPARE(grid->childCount(), 33);
    }

    // Both OK buttons carry the green check mark, drawn for the pixel ratio it is shown at: its
    // edges stay one pixel soft, so at a larger scale a larger share of it is solid. The help
    // window's close button keeps its own glyph.
    void okButtonsShowTheCheckMark()
    {
        TFormVV entry;
        TFormRek table;
        TFormHelp help;
        const QImage tick = IconImage(table.BitBtn1->icon(), 1);
        QCOMPARE(IconImage(entry.BitBtn1->icon(), 1), tick);
        QVERIFY(IconImage(help.BitBtn1->icon(), 1) != tick);

        qreal lastSolidShare = 0;
        for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            const QImage image = IconImage(table.BitBtn1->icon(), scale);
            QCOMPARE(image.size(), QSize(qRound(16 * scale), qRound(16 * scale)));
            int inked = 0;
            int solid = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.alpha() == 0)
                        continue;
                    ++inked;
                    solid += c.alpha() == 255;
                    QVERIFY(c.green() > 2 * c.red() && c.green() > 2 * c.blue());
                }
            }
            QVERIFY(inked > 0);
            const qreal solidShare = qreal(solid) / inked;
            QVERIFY2(solidShare > lastSolidShare, qPrintable(QString::number(scale)));
            lastSolidShare = solidShare;
        }
        entry.show();
        SaveArtefact(&entry, QStringLiteral("name-entry"));
    }
};

VEKSO_TEST_MAIN(RecordsLookTest)
#include "RecordsLookTest.moc"
