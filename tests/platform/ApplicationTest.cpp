// The application object and the handlers' guard: an error is shown and the loop goes on; colour values.
#include "platform/controls/Application.h"
#include "platform/controls/Color.h"
#include "platform/files/Exception.h"
#include "platform/controls/Guard.h"
#include "support/TestMain.h"

#include <QAction>
#include <QPalette>
#include <QTest>
#include <QTimer>

class ApplicationTest : public QObject {
    Q_OBJECT

    QStringList shown_;

    void Raise() { throw 42; }

private slots:
    void init()
    {
        shown_.clear();
        Application->OnException = [this](const QString& message) { shown_ << message; };
    }
    void cleanup() { Application->OnException = nullptr; }

    // The last resort: an error that no guard caught still reaches the display.
    void anErrorOutsideAnyGuardIsShownAndTheLoopGoesOn()
    {
        QTimer failing;
        failing.setSingleShot(true);
        connect(&failing, &QTimer::timeout, this, [] { throw EFOpenError("Cannot open file rekord4.res"); });
        failing.start(0);
        bool later = false;
        QTimer::singleShot(20, this, [&] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(shown_, QStringList{"Cannot open file rekord4.res"});
    }

    // A guarded slot, called straight from here without an event loop, keeps even an error that
    // is no exception class to itself.
    void aGuardedSlotShowsWhatItRaises()
    {
        QAction action;
        connect(&action, &QAction::triggered, this, Guarded(this, &ApplicationTest::Raise));
        action.trigger();
        QCOMPARE(shown_, QStringList{"Unknown error"});
    }

    // A platform error that escapes start-up is shown, and the program ends with a failure status.
    void aStartUpFailureIsShownAndEndsWithAFailureStatus()
    {
        QCOMPARE(RunStartUp([] { return 0; }), 0);
        QVERIFY(shown_.isEmpty());

        const int status = RunStartUp([]() -> int { throw EFCreateError("Cannot create file rekord4.res"); });

        QVERIFY(status != 0);
        QCOMPARE(shown_, QStringList{"Cannot create file rekord4.res"});
    }

    void plainColoursConvertExactly_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QColor>("color");
        QTest::newRow("green") << int(clGreen) << QColor(0, 128, 0);
        QTest::newRow("teal") << int(clTeal) << QColor(0, 128, 128);
        QTest::newRow("red") << int(clRed) << QColor(255, 0, 0);
        QTest::newRow("pure blue") << 0x00FF0000 << QColor(0, 0, 255);
    }

    void plainColoursConvertExactly()
    {
        QFETCH(int, value);
        QFETCH(QColor, color);
        QCOMPARE(ToQColor(value), color);
        QCOMPARE(FromQColor(color), value);
    }

    void buttonFaceDrawsFromTheDesktopPalette()
    {
        QCOMPARE(clBtnFace, TColor(0x8000000F));
        QVERIFY(IsSystemColor(clBtnFace));
        QCOMPARE(ToQColor(clBtnFace), QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
    }
};

VEKSO_TEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
