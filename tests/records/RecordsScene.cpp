// RecordsScene: the main window belongs to the scene; the records windows to the application.
#include "RecordsScene.h"

#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/Application.h"
#include "records/NameEntryWindow.h"
#include "records/RecordsWindow.h"

#include <QTest>

// Collects the application's exception messages for as long as the scene lives, and drives name
// entry windows for the tests. The handler captures this scene, so the destructor clears it after
// hiding the entries and tables.
RecordsScene::RecordsScene()
{
    Application->OnException = [this](const QString& message) { errors_.append(message); };
}

RecordsScene::~RecordsScene()
{
    for (TFormVV* entry : VisibleForms<TFormVV>())
        entry->hide();
    for (TFormRek* table : VisibleForms<TFormRek>())
        table->hide();
    Application->OnException = nullptr;
}

TFormVV* OpenNameEntry(TForm1* form, int size, int seconds)
{
    // Entries already on screen are noted before VvImya runs, so a repeated call finds its own
    // window.
    const QList<TFormVV*> before = VisibleForms<TFormVV>();
    BoardSize = size;
    ElapsedSeconds = seconds;
    form->VvImya();
    TFormVV* opened = nullptr;
    for (TFormVV* entry : VisibleForms<TFormVV>()) {
        if (before.contains(entry))
            continue;
        if (opened)
            return nullptr;
        opened = entry;
    }
    return opened;
}

void TypeText(QWidget* widget, const QString& text)
{
    // The character travels as the event's text, so no key code is needed.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}
