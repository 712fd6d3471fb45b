// RecordsScene: the main window belongs to the scene; the records windows to the application.
#include "RecordsScene.h"

#include "RecordsFixtures.h"
#include "app/MainWindow.h"
#include "platform/Application.h"
#include "records/NameEntryWindow.h"
#include "records/RecordsWindow.h"
#include "support/BoardSetup.h"

#include <QTest>

RecordsScene::RecordsScene() : form_(new TForm1)
{
    Application->OnException = [this](const QString& message) { errors_.append(message); };
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_))
        qWarning("main window not exposed");
}

RecordsScene::~RecordsScene()
{
    for (TFormVV* entry : VisibleForms<TFormVV>())
        entry->hide();
    for (TFormRek* table : VisibleForms<TFormRek>())
        table->hide();
    delete form_;
    Application->OnException = nullptr;
}

void RecordsScene::Drag(int cell, int dx, int dy) const
{
    QWindow* window = form_->windowHandle();
    const QPoint start = ToWindow(form_, CellCenter(form_, cell));
    const QPoint grab = start + QPoint(dx < 0 ? -1 : 1, 0);
    const QPoint end = grab + QPoint(dx, dy);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, grab);
    QTest::mouseMove(window, end);
    QTest::mouseRelease(window, Qt::LeftButton, {}, end);
}

void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}
