// AnswerNextColorDialog: a zero timer fires once the modal dialog runs its own event loop.
#include "ColorDialogAnswer.h"

#include <QApplication>
#include <QColorDialog>
#include <QTimer>

std::shared_ptr<ColorDialogSeen> AnswerNextColorDialog(const QColor& choice,
                                                       std::function<void(QColorDialog&)> whileOpen)
{
    auto seen = std::make_shared<ColorDialogSeen>();
    QTimer::singleShot(0, [seen, choice, whileOpen] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen->opened = true;
        seen->openedOn = dialog->currentColor();
        if (whileOpen)
            whileOpen(*dialog);
        if (choice.isValid()) {
            dialog->setCurrentColor(choice);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    return seen;
}
