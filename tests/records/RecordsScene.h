// The game as a records GUI test needs it: a shown main window in a scratch directory, errors
// captured instead of shown, and the windows the test opened hidden again at the end.
#pragma once

#include "support/TempDirectory.h"

#include <QApplication>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

class TForm1;

class RecordsScene {
public:
    RecordsScene();
    ~RecordsScene();

    TForm1* Form() const { return form_; }
    // Messages the application's exception display got, in order.
    const QStringList& Errors() const { return errors_; }

    // A left-button drag through the window's real pointer routing: press at a cell's centre,
    // one pixel to grab the tile, then on by (dx, dy) and release there.
    void Drag(int cell, int dx, int dy) const;

private:
    TempDirectory dir_;
    TForm1* form_;
    QStringList errors_;
};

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
