// The game as a records GUI test needs it: a shown main window in a scratch directory, errors
// captured instead of shown, and the windows the test opened hidden again at the end.
#pragma once

#include "support/GameWindow.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class RecordsScene : public GameWindow {
public:
    RecordsScene();
    ~RecordsScene();

    // Messages the application's exception display got, in order.
    const QStringList& Errors() const { return errors_; }

private:
    QStringList errors_;
};

class TFormVV;

// The name entry a completion opens for a game of this size solved in this time; null unless
// exactly one new entry window opened.
TFormVV* OpenNameEntry(TForm1* form, int size, int seconds);

// Types text into a widget key by key, Cyrillic included.
void TypeText(QWidget* widget, const QString& text);

// The visible top-level windows of one class.
template <class Form>
QList<Form*> VisibleForms()
{
    QList<Form*> forms;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<Form*>(widget); form && form->isVisible())
            forms.append(form);
    }
    return forms;
}
