// A game ends through the real pointer routing: clock stopped, board frozen, the name entry
// opened once for a qualifying time, the result stored and shown, and F2 starting afresh.
#include "RecordsFixtures.h"
#include "RecordsScene.h"
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "board/MoveMark.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/Panel.h"
#include "platform/controls/StringGrid.h"
#include "platform/controls/Timer.h"
#include "records/NameEntryWindow.h"
#include "records/RecordsTexts.h"
#include "records/RecordsWindow.h"
#include "records/TimeTexts.h"
#include "support/BoardSetup.h"
#include "support/SpecialFiles.h"
#include "support/TestMain.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace {

const QString File4 = QStringLiteral("rekord4.res");

// Slides the last tile left into the blank: the position one move from solved becomes solved.
void SolveByDrag(RecordsScene& scene)
{
    ArrangeBoard(OneMoveFromSolved());
    scene.Drag(TileCount, -(CellSizes[BoardSize] / 2 + 1), 0);
}

void StartClockAt(TForm1* form, int seconds)
{
    form->Timer1->SetEnabled(true);
    ElapsedSeconds = seconds;
}

} // namespace

class CompletionTest : public QObject {
    Q_OBJECT

private slots:
    void solvingStoresTheResultOnce()
    {
        RecordsScene scene;
        TForm1* form = scene.Form();
        StartClockAt(form, 65);
        SolveByDrag(scene);

        QCOMPARE(form->Invers(), 0);
        QVERIFY(!form->Timer1->Enabled());
        QCOMPARE(Board[TileCount - 1]->HelpContext, MoveNone);
        QCOMPARE(Board[TileCount - BoardSize]->HelpContext, MoveNone);
        // Ticks before the release only add to the time; it is fixed from here on.
        const int time = ElapsedSeconds;
        QVERIFY(time >= 65);
        const QList<TFormVV*> entries = VisibleForms<TFormVV>();
        QCOMPARE(entries.size(), 1);
        TFormVV* entry = entries.front();
        QCOMPARE(entry->Label1->text(), TimeMessage(time));
        QCOMPARE(entry->Spin1->value(), time);
        QCOMPARE(entry->Spin2->value(), 4);

        TypeText(entry->Edit1, QStringLiteral("Ёжик"));
        QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);

        QVERIFY(scene.Errors().isEmpty());
        QVERIFY(!entry->isVisible());
        const QByteArray stored = EntryBytes({{QStringLiteral("Ёжик"), time}});
        QCOMPARE(ReadFile(File4), stored);
        const QList<TFormRek*> tables = VisibleForms<TFormRek>();
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables.front()->windowTitle(), QStringLiteral("Таблица рекордов в режиме  4 x 4"));
        QCOMPARE(tables.front()->TabRek->Cells(0, 1), QStringLiteral("  1"));
        QCOMPARE(tables.front()->TabRek->Cells(1, 1), QStringLiteral("Ёжик"));
        QCOMPARE(tables.front()->TabRek->Cells(2, 1), FormatResultTime(time));
        QVERIFY(tables.front()->TabRek->Cells(0, 2).isEmpty());

        // Completed: the tiles next to the blank do not move and no second name entry opens.
        const std::vector<int> solved = NumbersOnBoard();
        scene.Drag(TileCount - 1, CellSizes[BoardSize] / 2 + 1, 0);
        scene.Drag(TileCount - BoardSize, 0, CellSizes[BoardSize] / 2 + 1);
        QCOMPARE(NumbersOnBoard(), solved);
        QVERIFY(!form->Timer1->Enabled());
        QCOMPARE(ElapsedSeconds, time);
        QVERIFY(VisibleForms<TFormVV>().isEmpty());
        QCOMPARE(ReadFile(File4), stored);

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, Qt::Key_F2);
        QVERIFY(form->Timer1->Enabled());
        QCOMPARE(ElapsedSeconds, 0);
        QCOMPARE(Board[TileCount - 1]->HelpContext, MoveRight);
    }

    void onlyAQualifyingTimeOpensTheNameEntry_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Occupant>("occupant");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("error");
        // The times stay far from the last entry's, so a clock tick during the drag cannot matter.
        const QByteArray full = EntryBytes(Numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 1000}));
        QTest::newRow("no records file") << QByteArray() << Occupant::None << true << QString();
        QTest::newRow("full table, time not below the last") << full + "x" << Occupant::None << false << QString();
        QTest::newRow("unreadable records file")
            << QByteArray() << Occupant::Unopenable << false << QStringLiteral("Cannot open file rekord4.res");
        // A pipe would hold the game at the check until a writer came.
        QTest::newRow("pipe as the records file")
            << QByteArray() << Occupant::Pipe << false << QStringLiteral("Cannot open file rekord4.res");
        // A foreign file of twelve: its tenth entry decides, as it does where the merge puts the result.
        QTest::newRow("ten of 0 s, then two of 10 hours")
            << EntryBytes(Numbered(QList<int>(10, 0) + QList<int>{36000, 36000})) << Occupant::None << false
            << QString();
        QTest::newRow("nine of 0 s, then three of 10 hours")
            << EntryBytes(Numbered(QList<int>(9, 0) + QList<int>(3, 36000))) << Occupant::None << true << QString();
    }

    void onlyAQualifyingTimeOpensTheNameEntry()
    {
        QFETCH(QByteArray, content);
        QFETCH(Occupant, occupant);
        QFETCH(bool, opens);
        QFETCH(QString, error);
        RecordsScene scene;
        if (!content.isEmpty())
            WriteFile(File4, content);
        const SpecialFile special(occupant, File4);
        if (special.Unavailable())
            QSKIP(special.Unavailable());
        StartClockAt(scene.Form(), 1000);

        SolveByDrag(scene);

        QVERIFY(!scene.Form()->Timer1->Enabled());
        QCOMPARE(VisibleForms<TFormVV>().size(), opens ? 1 : 0);
        QCOMPARE(scene.Errors(), error.isEmpty() ? QStringList() : QStringList{error});
        QVERIFY(special.Intact());
        if (!content.isEmpty())
            QCOMPARE(ReadFile(File4), content);
    }

    // A result the name entry was opened for is stored and shown, also in a foreign file of more
    // than ten: it takes the tenth place, and the entries after the tenth stay as they were.
    void aResultOfferedIsStoredInAForeignFile()
    {
        RecordsScene scene;
        const Rows nine = Numbered(QList<int>(9, 0));
        const QByteArray tail = EntryBytes(Numbered({36000, 36000}));
        WriteFile(File4, EntryBytes(nine + Numbered({36000})) + tail);
        StartClockAt(scene.Form(), 1000);
        SolveByDrag(scene);
        const QList<TFormVV*> entries = VisibleForms<TFormVV>();
        QCOMPARE(entries.size(), 1);
        const int time = entries.front()->Spin1->value();
        TypeText(entries.front()->Edit1, QStringLiteral("new"));

        QTest::mouseClick(entries.front()->BitBtn1, Qt::LeftButton);

        QVERIFY(scene.Errors().isEmpty());
        const Rows stored = nine + Rows{{QStringLiteral("new"), time}};
        QCOMPARE(ReadFile(File4), EntryBytes(stored) + tail);
        const QList<TFormRek*> tables = VisibleForms<TFormRek>();
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables.front()->TabRek->Cells(1, 10), QStringLiteral("new"));
        QCOMPARE(tables.front()->TabRek->Cells(2, 10), FormatResultTime(time));
    }
};

VEKSO_TEST_MAIN(CompletionTest)
#include "CompletionTest.moc"
