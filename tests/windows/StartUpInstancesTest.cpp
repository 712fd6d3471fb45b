// The never-shown start-up instances: no controls until shown, and once shown the same window,
// control for control and pixel for pixel, as one a command opens.
#include "support/TestMain.h"

#include "platform/controls/Form.h"
#include "records/NameEntryWindow.h"
#include "records/RecordsWindow.h"
#include "windows/AboutBox.h"
#include "windows/HelpWindow.h"
#include "windows/ProjectWindow.h"

#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>

namespace {

struct WindowKind {
    const char* name;
    std::function<std::unique_ptr<TForm>(TControls)> make;
};

template <class Form>
std::unique_ptr<TForm> Make(TControls controls)
{
    return std::make_unique<Form>(controls);
}

const WindowKind Kinds[] = {
    {"help", Make<TFormHelp>},
    {"about", Make<TAboutBox>},
    // The creation handler's controls too.
    {"project", Make<TForm2>},
    {"name entry", Make<TFormVV>},
    {"records", Make<TFormRek>},
};

// Every control of the client area, with what it shows and where: class, name, geometry, visibility.
QStringList Controls(const TForm& window)
{
    QStringList found;
    for (const QWidget* control : window.Client()->findChildren<QWidget*>()) {
        const QRect g = control->geometry();
        found.append(QString::fromLatin1(control->metaObject()->className()) + u' ' + control->objectName()
                     + QStringLiteral(" %1,%2 %3x%4 %5")
                           .arg(g.x())
                           .arg(g.y())
                           .arg(g.width())
                           .arg(g.height())
                           .arg(control->isVisibleTo(window.Client()) ? "shown" : "hidden"));
    }
    // The order of siblings that do not overlap is not what the window looks like.
    found.sort();
    return found;
}

QImage Shown(TForm& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    return window.grab().toImage();
}

} // namespace

class StartUpInstancesTest : public QObject {
    Q_OBJECT

private slots:
    void noControlsUntilShown_data()
    {
        QTest::addColumn<int>("kind");
        for (int i = 0; i < int(std::size(Kinds)); ++i)
            QTest::newRow(Kinds[i].name) << i;
    }

    void noControlsUntilShown()
    {
        QFETCH(int, kind);
        const std::unique_ptr<TForm> unshown = Kinds[kind].make(TControls::WhenShown);
        const std::unique_ptr<TForm> opened = Kinds[kind].make(TControls::Now);
        QCOMPARE(Controls(*unshown), QStringList());
        // The window itself is already what it will be: caption, flags, place and size.
        QCOMPARE(unshown->windowTitle(), opened->windowTitle());
        QCOMPARE(unshown->windowFlags(), opened->windowFlags());
        QCOMPARE(unshown->geometry(), opened->geometry());
        QCOMPARE(unshown->minimumSize(), opened->minimumSize());
        QCOMPARE(unshown->maximumSize(), opened->maximumSize());
    }

    void shownLikeAnOpenedWindow_data() { noControlsUntilShown_data(); }

    void shownLikeAnOpenedWindow()
    {
        QFETCH(int, kind);
        const std::unique_ptr<TForm> unshown = Kinds[kind].make(TControls::WhenShown);
        const std::unique_ptr<TForm> opened = Kinds[kind].make(TControls::Now);
        const QImage late = Shown(*unshown);
        const QImage early = Shown(*opened);
        QVERIFY(!early.isNull());
        QCOMPARE(Controls(*unshown), Controls(*opened));
        QCOMPARE(late, early);
        // A second show makes nothing more.
        const QStringList once = Controls(*unshown);
        unshown->hide();
        unshown->show();
        QCOMPARE(Controls(*unshown), once);
    }
};

VEKSO_TEST_MAIN(StartUpInstancesTest)
#include "StartUpInstancesTest.moc"
