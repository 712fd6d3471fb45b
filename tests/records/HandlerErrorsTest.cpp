// A records file that cannot be opened raises inside a handler: every kind of handler shows the
// error itself and returns, so the error never travels through Qt's frames. Each handler is
// invoked here straight from the test, with no event loop around it: an error that escaped the
// handler would reach the test.
#include "RecordsScene.h"
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/ClientArea.h"
#include "platform/controls/Timer.h"
#include "records/NameEntryWindow.h"
#include "support/BoardSetup.h"
#include "support/TestMain.h"
#include "support/UnopenableNode.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <exception>
#include <functional>

namespace {

enum class Handler { RecordsCommand, ReleaseOverTheBoard, NameEntryOk };

} // namespace

Q_DECLARE_METATYPE(Handler)

class HandlerErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void theHandlerShowsTheErrorAndReturns_data()
    {
        QTest::addColumn<Handler>("handler");
        QTest::newRow("menu command: records table") << Handler::RecordsCommand;
        QTest::newRow("pointer release completing the game") << Handler::ReleaseOverTheBoard;
        QTest::newRow("name entry's OK button") << Handler::NameEntryOk;
    }

    void theHandlerShowsTheErrorAndReturns()
    {
        QFETCH(Handler, handler);
        RecordsScene scene;
        TForm1* form = scene.Form();
        std::function<void()> invoke;
        switch (handler) {
        case Handler::RecordsCommand:
            invoke = [form] { form->N3->trigger(); };
            break;
        case Handler::ReleaseOverTheBoard: {
            std::vector<int> solved = OneMoveFromSolved();
            std::swap(solved[TileCount], solved[TileCount - 1]);
            ArrangeBoard(solved);
            invoke = [form] { emit form->Client()->MouseUp(Qt::LeftButton, {}, 0, 0); };
            break;
        }
        case Handler::NameEntryOk: {
            TFormVV* entry = OpenNameEntry(form, 4, 30);
            QVERIFY(entry);
            entry->Edit1->setText(QStringLiteral("x"));
            invoke = [entry] { entry->BitBtn1->click(); };
            break;
        }
        }
        QVERIFY(MakeUnopenableNode(QStringLiteral("rekord4.res")));

        try {
            invoke();
        } catch (const std::exception& error) {
            QFAIL(qPrintable(QStringLiteral("escaped the handler: ") + QString::fromUtf8(error.what())));
        }
        QCOMPARE(scene.Errors(), QStringList{QStringLiteral("Cannot open file rekord4.res")});
    }
};

VEKSO_TEST_MAIN(HandlerErrorsTest)
#include "HandlerErrorsTest.moc"
