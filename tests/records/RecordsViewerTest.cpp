// "Рекорды": the notice box for a size without a file, otherwise the file's entries as they stand.
#include "RecordsFixtures.h"
#include "RecordsScene.h"
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/StringGrid.h"
#include "records/RecordsTexts.h"
#include "records/RecordsWindow.h"
#include "support/SpecialFiles.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Triggers the records command with different things standing at the file's path, and checks
// whether a message box or a table window appears. AnswerBoxes runs the command, closes boxes from
// a timer and returns what they showed. The tests then compare those snapshots, the grid's cells
// and the errors the scene captured. The scene has to exist before a file is put in place, and
// BoardSize chooses the file's name.
struct BoxSeen {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    qsizetype buttons;
    bool owned;
};

// Runs the command and answers with OK each message box it opens, noting what each one showed.
QList<BoxSeen> AnswerBoxes(TForm1* form)
{
    QList<BoxSeen> seen;
    // A modal box can hold up trigger() until it is closed, but its event loop still runs timers,
    // so the answer has to come from one.
    QTimer answerer;
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A tick may find no message box, or one not shown yet; the next tick, 10 ms later, looks
        // again.
        if (!box || !box->isVisible())
            return;
        // The box is read before the click, because the click closes it.
        seen.append({box->text(), box->windowTitle(), box->icon(), box->buttons().size(), box->parent() != nullptr});
        box->button(QMessageBox::Ok)->click();
    });
    answerer.start();
    form->N3->trigger();
    // The timer is local, so a box opened after this return gets no answer.
    return seen;
}

} // namespace

class RecordsViewerTest : public QObject {
    Q_OBJECT

private slots:
    void noticeWithoutAFile()
    {
        RecordsScene scene;
        // Size 4 comes back after size 10, so the text has to follow the current BoardSize, and
        // showing a notice must not leave anything behind that counts as a file. The one-digit
        // size carries extra spaces, which makes both notices equally long.
        const QList<std::pair<int, QString>> notices{
            {4, QStringLiteral("В режиме  4 x 4  пока рекордов нет !")},
            {10, QStringLiteral("В режиме 10 x 10 пока рекордов нет !")},
            {4, QStringLiteral("В режиме  4 x 4  пока рекордов нет !")},
        };
        for (const auto& [size, notice] : notices) {
            BoardSize = size;
            const QList<BoxSeen> boxes = AnswerBoxes(scene.Form());
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.front().text, notice);
            QVERIFY(boxes.front().title.trimmed().isEmpty());
            QCOMPARE(boxes.front().icon, QMessageBox::NoIcon);
            QCOMPARE(boxes.front().buttons, 1);
            QVERIFY(!boxes.front().owned);
            QVERIFY(VisibleForms<TFormRek>().isEmpty());
        }
    }

    void tableShowsTheFileAsItStands_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<Rows>("shown");
        const Rows three{{QStringLiteral("Ёжик"), 10}, {QString(), 65}, {QString(20, QLatin1Char('W')), 3725}};
        QTest::newRow("three entries") << EntryBytes(three) << false << three;
        const Rows twelve = Numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        // The file holds p1 to p12; mid(0, 10) leaves p1 to p10 as the expected rows.
        QTest::newRow("twelve entries: the first ten") << EntryBytes(twelve) << false << twelve.mid(0, 10);
        QTest::newRow("0-byte file: header only") << QByteArray() << false << Rows();
        QTest::newRow("read-only file") << EntryBytes(three) << true << three;
        // Foreign bytes: unordered and negative times, a length byte beyond the name field.
        QByteArray foreign = EntryBytes(Numbered({30, -5}));
        QByteArray overlong = EntryBytes({{QString(21, QLatin1Char('L')), 7}});
        // The entry's first byte is the length of its name. 255 claims far more than the 21
        // letters stored, and the expected row still has exactly those 21.
        overlong[0] = char(255);
        QTest::newRow("foreign file") << foreign + overlong << false
                                      << Numbered({30, -5}) + Rows{{QString(21, QLatin1Char('L')), 7}};
    }

    void tableShowsTheFileAsItStands()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readOnly);
        QFETCH(Rows, shown);
        RecordsScene scene;
        // BoardSize is not set here; the title checked below needs it to be 4.
        const QString file = RecordsFileName(BoardSize);
        WriteFile(file, content);
        if (readOnly)
            QFile::setPermissions(file, QFileDevice::ReadOwner);

        // An existing file means no notice, even when it has 0 bytes.
        QVERIFY(AnswerBoxes(scene.Form()).isEmpty());

        QVERIFY(scene.Errors().isEmpty());
        // Viewing must leave the bytes alone: twelve entries stay twelve, and the length byte 255
        // stays 255.
        QCOMPARE(ReadFile(file), content);
        const QList<TFormRek*> tables = VisibleForms<TFormRek>();
        QCOMPARE(tables.size(), 1);
        const TStringGrid* grid = tables.front()->TabRek;
        QCOMPARE(tables.front()->windowTitle(), QStringLiteral("Таблица рекордов в режиме  4 x 4"));
        QCOMPARE(grid->Cells(0, 0), QStringLiteral("Место"));
        // All ten rows are checked, not just the filled ones. With three entries, places 1 to 3
        // read shown[0] to shown[2], and places 4 to 10 must be empty in all three columns.
        for (int place = 1; place <= 10; ++place) {
            const bool filled = place <= shown.size();
            const std::array<QString, 3> texts =
                filled ? RowTexts(place, ToEntries({shown[place - 1]}).front()) : std::array<QString, 3>{};
            for (int col = 0; col < 3; ++col)
                QCOMPARE(grid->Cells(col, place), texts[col]);
        }
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Something that is no regular file where the file belongs is a file that cannot be opened:
    // the open error, a table with its header only, and the game goes on; a pipe is never waited on.
    void aFileThatIsNoFileCannotBeOpened_data()
    {
        QTest::addColumn<Occupant>("occupant");
        QTest::newRow("pipe") << Occupant::Pipe;
        QTest::newRow("link to a device") << Occupant::Device;
    }

    void aFileThatIsNoFileCannotBeOpened()
    {
        QFETCH(Occupant, occupant);
        RecordsScene scene;
        // Declared after the scene, so it is destroyed before it.
        const SpecialFile special(occupant, RecordsFileName(BoardSize));
        if (special.Unavailable())
            QSKIP(special.Unavailable());

        QVERIFY(AnswerBoxes(scene.Form()).isEmpty());

        // Exactly one message is expected, and the 4 in the file name comes from BoardSize.
        QCOMPARE(scene.Errors(), QStringList{QStringLiteral("Cannot open file rekord4.res")});
        const QList<TFormRek*> tables = VisibleForms<TFormRek>();
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables.front()->TabRek->Cells(0, 0), QStringLiteral("Место"));
        QVERIFY(tables.front()->TabRek->Cells(0, 1).isEmpty());
        QVERIFY(special.Intact());
    }
};

VEKSO_TEST_MAIN(RecordsViewerTest)
#include "RecordsViewerTest.moc"
