// The "?" commands: a new modeless window each time, closed by its own button or by Enter on it and
// then released, the game untouched.
#include "support/TestMain.h"
#include "support/TempDirectory.h"

#include "support/BoardSetup.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/Timer.h"
#include "windows/AboutBox.h"
#include "windows/HelpWindow.h"
#include "windows/ProjectWindow.h"

#include <QPointer>
#include <QPushButton>

namespace {

template <class Window>
QList<QWidget*> VisibleWindows()
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<Window*>(w) && w->isVisible())
            found.append(w);
    return found;
}

struct InfoCommand {
    const char* name;
    void (TForm1::*command)();
    QList<QWidget*> (*visible)();
    QWidget* (*startUpInstance)();
};

const InfoCommand Commands[] = {
    {"help", &TForm1::N8Click, &VisibleWindows<TFormHelp>, [] { return static_cast<QWidget*>(FormHelp); }},
    {"about", &TForm1::N9Click, &VisibleWindows<TAboutBox>, [] { return static_cast<QWidget*>(AboutBox); }},
    {"project", &TForm1::Zorbalex1Click, &VisibleWindows<TForm2>, [] { return static_cast<QWidget*>(Form2); }},
};

} // namespace

class InfoCommandsTest : public QObject {
    Q_OBJECT

    TempDirectory dir_;

private slots:
    void initTestCase()
    {
        Form1 = Application->CreateForm<TForm1>();
        FormHelp = Application->CreateForm<TFormHelp>();
        AboutBox = Application->CreateForm<TAboutBox>();
        Form2 = Application->CreateForm<TForm2>();
        Form1->show();
    }

    void eachCommandOpensAnotherWindowAtTheSamePlace_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(Commands)); ++i)
            QTest::newRow(Commands[i].name) << i;
    }

    void eachCommandOpensAnotherWindowAtTheSamePlace()
    {
        QFETCH(int, index);
        const InfoCommand& c = Commands[index];
        const std::vector<int> board = NumbersOnBoard();
        ElapsedSeconds = 42;

        (Form1->*c.command)();
        QWidget* first = c.visible().value(0);
        (Form1->*c.command)();
        QList<QWidget*> open = c.visible();
        QCOMPARE(open.size(), 2);
        open.removeOne(first);
        QWidget* second = open.value(0);
        QCOMPARE(second->geometry(), first->geometry());
        QVERIFY(!c.startUpInstance()->isVisible());
        // The style's icon is made once: an icon made per window puts pixmaps of its own into
        // Qt's pixmap cache with every window opened.
        if (auto* help = dynamic_cast<TFormHelp*>(second))
            QCOMPARE(help->BitBtn1->icon().cacheKey(), static_cast<TFormHelp*>(first)->BitBtn1->icon().cacheKey());
        QVERIFY(QTest::qWaitForWindowActive(second));

        // No title-bar buttons: the window's own button closes it.
        const Qt::WindowFlags flags = second->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));

        const QPointer<QWidget> closed(second);
        QTest::mouseClick(second->findChild<QPushButton*>(), Qt::LeftButton);
        QVERIFY(second->isHidden());
        QCOMPARE(c.visible(), QList<QWidget*>{first});

        QCOMPARE(NumbersOnBoard(), board);
        QVERIFY(Form1->Timer1->Enabled());
        QVERIFY(ElapsedSeconds >= 42);
        QVERIFY(Form1->isVisible());
        // Nothing reads a closed window again: it is released, so a long session stays light.
        QTRY_VERIFY(closed.isNull());

        first->close();
        QVERIFY(c.visible().isEmpty());
    }

    // As on the platform the game was designed for, Enter presses the focused button, and each of
    // these windows opens with the focus on its button.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (int i = 0; i < int(std::size(Commands)); ++i) {
            QTest::addRow("%s, Return", Commands[i].name) << i << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::addRow("%s, keypad Enter", Commands[i].name) << i << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(int, index);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const InfoCommand& c = Commands[index];
        (Form1->*c.command)();
        const QList<QWidget*> open = c.visible();
        QCOMPARE(open.size(), 1);
        const QPointer<QWidget> window(open.front());
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_COMPARE(QApplication::focusWidget(), window->findChild<QPushButton*>());
        if (auto* box = dynamic_cast<TAboutBox*>(window.data()))
            QVERIFY(box->OKButton->isDefault());

        QTest::keyClick(window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QTRY_VERIFY(window.isNull());
        QVERIFY(Form1->isVisible());
    }
};

VEKSO_TEST_MAIN(InfoCommandsTest)
#include "InfoCommandsTest.moc"
