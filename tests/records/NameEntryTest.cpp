// The name entry and the records window: layout, the name field, OK, and failures on OK.
#include "RecordsFixtures.h"
#include "RecordsScene.h"
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/Application.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/StringGrid.h"
#include "records/NameEntryWindow.h"
#include "records/RecordsFile.h"
#include "records/RecordsTexts.h"
#include "records/RecordsWindow.h"
#include "support/SpecialFiles.h"
#include "support/TestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Drives the name entry and the records table it leads to as a player would, through typed keys,
// clicks and close requests, then checks both the windows and the bytes in the records file.
// Except for the layout test, each test builds its own scene and opens a name entry for a board
// size and a time in seconds. Pressing OK stores the typed name with that time in the file for
// that size and opens the table window. The later tests cover the ways out that must store
// nothing: a refused close, the end of the program and a failed write.
class NameEntryTest : public QObject {
    Q_OBJECT

private slots:
    void windowsAreLaidOutAsDesigned()
    {
        TFormVV entry;
        QCOMPARE(entry.windowTitle(), QStringLiteral("Браво !"));
        QCOMPARE(entry.Label1->pos(), QPoint(33, 11));
        QCOMPARE(entry.Label2->text(), QStringLiteral("Введите свое имя"));
        QCOMPARE(entry.Label2->textFormat(), Qt::PlainText);
        QCOMPARE(entry.Edit1->geometry(), QRect(135, 38, 194, 21));
        QCOMPARE(entry.Edit1->maxLength(), 20);
        QCOMPARE(entry.BitBtn1->geometry(), QRect(125, 72, 113, 25));
        QCOMPARE(entry.BitBtn1->text(), QStringLiteral("OK"));
        // The hidden spin boxes carry the game the window was opened for: Spin1 its seconds, Spin2
        // its board size.
        QVERIFY(entry.Spin1->isHidden() && entry.Spin2->isHidden());
        // A spin box clamps what it is given, and Qt's default maximum is 99; with that limit a
        // game of 3725 s would be stored as 99 s.
        QCOMPARE(entry.Spin1->maximum(), 2147483647);
        QCOMPARE(entry.Spin2->minimum(), 3);
        QCOMPARE(entry.Spin2->maximum(), 10);
        QCOMPARE(entry.Spin2->value(), 4);

        TFormRek table;
        QCOMPARE(table.windowTitle(), QStringLiteral("FormRek"));
        QCOMPARE(table.TabRek->geometry(), QRect(9, 9, 368, 180));
        QCOMPARE(table.TabRek->columnCount(), 3);
        // One heading row and the ten entries a table holds.
        QCOMPARE(table.TabRek->rowCount(), 11);
        QCOMPARE(table.TabRek->ColWidth(0), 42);
        QCOMPARE(table.TabRek->ColWidth(1), 217);
        QCOMPARE(table.TabRek->ColWidth(2), 104);
        QCOMPARE(table.TabRek->DefaultRowHeight(), 15);
        QCOMPARE(table.TabRek->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table.BitBtn1->geometry(), QRect(129, 198, 129, 25));
    }

    // What the field shows is what the file gets: code page 1251 only, 20 characters at most.
    void nameFieldHoldsWhatTheFileCan_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Cyrillic") << QStringLiteral("Ёжик") << QStringLiteral("Ёжик");
        // Refused characters drop out one by one: six are typed, the two outside the code page
        // vanish and the other four stay in order.
        QTest::newRow("characters outside the code page are refused") << QStringLiteral("Ёж☺ик中")
                                                                       << QStringLiteral("Ёжик");
        QTest::newRow("at most 20 characters") << QString(25, QLatin1Char('x')) << QString(20, QLatin1Char('x'));
        QTest::newRow("markup stays text") << QStringLiteral("<b>Ё</b>") << QStringLiteral("<b>Ё</b>");
    }

    void nameFieldHoldsWhatTheFileCan()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        RecordsScene scene;
        TFormVV* entry = OpenNameEntry(scene.Form(), 4, 30);
        QVERIFY(entry);
        QVERIFY(entry->Edit1->text().isEmpty());
        TypeText(entry->Edit1, typed);
        QCOMPARE(entry->Edit1->text(), shown);

        QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);
        const std::vector<ResultEntry> stored = ReadEntries(RecordsFileName(4), 10);
        // A failed QCOMPARE returns from the test, so front() below is not reached with an empty
        // list.
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(ResultNameText(stored.front().Name), shown);
        // Cells takes the column first, then the row: this is the name column of the first entry,
        // under the headings. Markup must come through here as typed too.
        QCOMPARE(VisibleForms<TFormRek>().front()->TabRek->Cells(1, 1), shown);
    }

    // The game may move on while the name entry is open; OK stores the game it was opened for.
    // Both windows are released once closed, so a long session keeps nothing of them.
    void enterStoresTheGameTheWindowOpenedFor()
    {
        RecordsScene scene;
        // The QPointer turns null when the window is deleted, which lets the end of the test see
        // the release without touching a dead object.
        const QPointer<TFormVV> entry = OpenNameEntry(scene.Form(), 5, 3725);
        QVERIFY(entry);
        QVERIFY(QTest::qWaitForWindowActive(entry));
        // Both globals now differ from the opened game. Had OK read them, the result would land in
        // rekord7.res with 1 second.
        BoardSize = 7;
        ElapsedSeconds = 1;
        TypeText(entry->Edit1, QStringLiteral("Аня"));

        QTest::keyClick(entry->Edit1, Qt::Key_Return);

        QVERIFY(!entry->isVisible());
        QCOMPARE(ReadFile(QStringLiteral("rekord5.res")), EntryBytes({{QStringLiteral("Аня"), 3725}}));
        QVERIFY(!QFile::exists(QStringLiteral("rekord7.res")));
        const QList<TFormRek*> tables = VisibleForms<TFormRek>();
        QCOMPARE(tables.size(), 1);
        const QPointer<TFormRek> table = tables.front();
        QCOMPARE(table->windowTitle(), QStringLiteral("Таблица рекордов в режиме  5 x 5"));
        // 3725 s = 1 * 3600 + 2 * 60 + 5.
        QCOMPARE(table->TabRek->Cells(2, 1), QStringLiteral("1 ч. 2 мин. 5 с."));
        // Deletion may come only after the key press has returned, so the check is repeated while
        // events are processed.
        QTRY_VERIFY(entry.isNull());
        QTest::mouseClick(table->BitBtn1, Qt::LeftButton);
        QVERIFY(!table->isVisible());
        QTRY_VERIFY(table.isNull());
    }

    // Only OK ends a name entry: a close asked by the window system (the window manager's close,
    // Alt+F4, a compositor's title bar) would lose the result.
    void closeRequestsLeaveTheNameEntry_data()
    {
        QTest::addColumn<bool>("throughWindowSystem");
        QTest::newRow("the window's close()") << false;
        QTest::newRow("a close from the window system") << true;
    }

    void closeRequestsLeaveTheNameEntry()
    {
        QFETCH(bool, throughWindowSystem);
        RecordsScene scene;
        TFormVV* entry = OpenNameEntry(scene.Form(), 5, 77);
        QVERIFY(entry);
        TypeText(entry->Edit1, QStringLiteral("Ёж"));

        // QWindow::close() takes the route of a close from outside, while QWidget::close() asks
        // the widget directly. Both return false when the close event is ignored.
        if (throughWindowSystem)
            QVERIFY(!entry->windowHandle()->close());
        else
            QVERIFY(!entry->close());

        // A refused close must leave everything OK needs: the typed name, the seconds and the
        // board size.
        QVERIFY(entry->isVisible());
        QCOMPARE(entry->Edit1->text(), QStringLiteral("Ёж"));
        QCOMPARE(entry->Spin1->value(), 77);
        QCOMPARE(entry->Spin2->value(), 5);
        QVERIFY(scene.Form()->isVisible());
        QVERIFY(VisibleForms<TFormRek>().isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("rekord5.res")));

        // The refusal must not catch OK's own closing: the same window still stores its result and
        // goes away.
        QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);
        QVERIFY(!entry->isVisible());
        QCOMPARE(ReadFile(QStringLiteral("rekord5.res")), EntryBytes({{QStringLiteral("Ёж"), 77}}));
        QCOMPARE(VisibleForms<TFormRek>().size(), 1);
    }

    // Closing the main window ends the program even while a name entry waits; its result is not
    // stored, and the settings are.
    void programEndsWithANameEntryOpen()
    {
        RecordsScene scene;
        TFormVV* entry = OpenNameEntry(scene.Form(), 4, 30);
        QVERIFY(entry);
        Application->MainForm = scene.Form();
        // The zero timer fires only once exec() is running, so the close happens inside the loop
        // it has to end.
        QTimer::singleShot(0, scene.Form(), [&scene] { scene.Form()->close(); });
        // Only a program that never ends meets this: the loop is left with status 1.
        QTimer::singleShot(10000, Application, [] { QCoreApplication::exit(1); });

        const int status = Application->exec();

        // Reset before the checks, since a failing one returns at once and would leave the global
        // pointing at a form of this test's scene.
        Application->MainForm = nullptr;
        QCOMPARE(status, 0);
        QVERIFY(!QFile::exists(QStringLiteral("rekord4.res")));
        QCOMPARE(QFileInfo(QStringLiteral("vekso15.cfg")).size(), 20);
    }

    // A file that cannot take the result: the error reaches the player, nothing looks stored, and
    // the name entry stays for another try.
    void failedStoreKeepsTheNameEntry_data()
    {
        QTest::addColumn<Occupant>("occupant");
        QTest::addColumn<QString>("error");
        QTest::newRow("directory in the file's place")
            << Occupant::Directory << QStringLiteral("Cannot create file rekord4.res");
        // Here the failure comes at the write, not at the opening, hence the different message.
        QTest::newRow("a full disk") << Occupant::FullDisk << QStringLiteral("Stream write error: rekord4.res");
        QTest::newRow("pipe in the file's place") << Occupant::Pipe << QStringLiteral("Cannot open file rekord4.res");
    }

    void failedStoreKeepsTheNameEntry()
    {
        QFETCH(Occupant, occupant);
        QFETCH(QString, error);
        RecordsScene scene;
        const SpecialFile special(occupant, QStringLiteral("rekord4.res"));
        if (special.Unavailable())
            QSKIP(special.Unavailable());
        TFormVV* entry = OpenNameEntry(scene.Form(), 4, 30);
        QVERIFY(entry);

        // No name is typed: an empty one can be stored, so the only error expected is the file's.
        QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);

        QCOMPARE(scene.Errors(), QStringList{error});
        QVERIFY(entry->isVisible());
        const QList<TFormRek*> tables = VisibleForms<TFormRek>();
        QCOMPARE(tables.size(), 1);
        // The table window opens even so, but with its headings only: an empty first cell in row 1
        // shows that the unsaved result is not listed.
        QCOMPARE(tables.front()->TabRek->Cells(2, 0), QStringLiteral("Результат"));
        QVERIFY(tables.front()->TabRek->Cells(0, 1).isEmpty());
        // The failed attempt must not have replaced or altered what stands in the file's place.
        QVERIFY(special.Intact());
    }
};

VEKSO_TEST_MAIN(NameEntryTest)
#include "NameEntryTest.moc"
