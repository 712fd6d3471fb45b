// AnswerNextColorDialog: a timer looks for the modal dialog from inside its own event loop, and
// keeps looking until it is up, so a dialog that opens late is still answered.
#include "ColorDialogAnswer.h"

#include <QApplication>
#include <QColorDialog>

std::shared_ptr<ColorDialogSeen> AnswerNextColorDialog(const QColor& choice,
                                                       std::function<void(QColorDialog&)> whileOpen)
{
    auto seen = std::make_shared<ColorDialogSeen>();
    ColorDialogSeen* record = seen.get();
    QObject::connect(&record->looking, &QTimer::timeout, [record, choice, whileOpen] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        record->looking.stop();
        record->opened = true;
        record->openedOn = dialog->currentColor();
        if (whileOpen)
            whileOpen(*dialog);
        if (choice.isValid()) {
            dialog->setCurrentColor(choice);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    record->looking.start(10);
    return seen;
}
