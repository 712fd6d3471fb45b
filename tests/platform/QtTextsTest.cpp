// The texts Qt draws for the game (standard dialogs and buttons) are Russian, whatever the locale.
#include "platform/controls/ColorDialog.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Runs look on the next modal window once its own loop is running, then closes it with Escape.
void LookAtNextModal(std::function<void(QWidget&)> look)
{
    QTimer::singleShot(0, [look] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        look(*modal);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
}

QStringList ButtonTexts(const QWidget& window)
{
    QStringList texts;
    for (const QAbstractButton* button : window.findChild<QDialogButtonBox*>()->buttons())
        texts << button->text().remove(QLatin1Char('&'));
    texts.sort();
    return texts;
}

QStringList LabelTexts(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text().remove(QLatin1Char('&'));
    return texts;
}

} // namespace

class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    // The desktop's language must not matter: the test runs under an English one.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void colourDialogSpeaksRussian()
    {
        QString title;
        QStringList buttons;
        QStringList labels;
        LookAtNextModal([&](QWidget& dialog) {
            QVERIFY(qobject_cast<QColorDialog*>(&dialog));
            title = dialog.windowTitle();
            buttons = ButtonTexts(dialog);
            labels = LabelTexts(dialog);
        });
        TColorDialog colours;
        QVERIFY(!colours.Execute(nullptr));
        QCOMPARE(title, QStringLiteral("Выбор цвета"));
        QCOMPARE(buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Отмена")}));
        QVERIFY2(labels.contains(QStringLiteral("Основные цвета")), qPrintable(labels.join('|')));
        QVERIFY2(labels.contains(QStringLiteral("Пользовательские цвета")), qPrintable(labels.join('|')));
    }

    // The game's boxes have OK alone, which Russian keeps as it is; the others show the catalogue is in.
    void messageBoxButtonsSpeakRussian_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("OK") << int(QMessageBox::Ok) << QStringLiteral("OK");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringLiteral("Отмена");
        QTest::newRow("Close") << int(QMessageBox::Close) << QStringLiteral("Закрыть");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringLiteral("Да");
    }

    void messageBoxButtonsSpeakRussian()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::StandardButton(button));
        QCOMPARE(box.button(QMessageBox::StandardButton(button))->text().remove(QLatin1Char('&')), text);
    }

    // The name entry's edit field offers Qt's own editing menu.
    void editMenuSpeaksRussian()
    {
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("Копировать")) && texts.contains(QStringLiteral("Вставить")),
                 qPrintable(texts.join('|')));
    }
};

VEKSO_TEST_MAIN(QtTextsTest)
#include "QtTextsTest.moc"
