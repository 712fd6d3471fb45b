// TColorDialog over QColorDialog: custom colours a player adds stay when the dialog is accepted.
#include "platform/controls/ColorDialog.h"

#include <QColorDialog>

bool TColorDialog::Execute(QWidget* parent)
{
    // Custom colours are Qt's, one set for the process. Qt keeps one as soon as it is added, also
    // when the dialog is then cancelled: a cancelled dialog puts back those it opened with, before
    // it is destroyed, which is when Qt stores them (on Unix nowhere, see the process settings; on
    // Windows in the registry, the set every Qt program there shares).
    QList<QColor> opened;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        opened.append(QColorDialog::customColor(i));
    QColorDialog dialog(ToQColor(Color), parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) {
        for (int i = 0; i < opened.size(); ++i) {
            if (QColorDialog::customColor(i) != opened[i])
                QColorDialog::setCustomColor(i, opened[i]);
        }
        return false;
    }
    Color = FromQColor(dialog.selectedColor());
    return true;
}
