// TColorDialog over QColorDialog, with custom colours that last for the run and are never stored:
// Qt's own store for them points nowhere (see the process settings).
#include "platform/ColorDialog.h"

#include <QColorDialog>

TColorDialog::TColorDialog() : customColors_(QColorDialog::customCount(), QColor(Qt::white)) {}

bool TColorDialog::Execute(QWidget* parent)
{
    // Qt keeps a custom colour as soon as it is added, also when the dialog is then cancelled.
    for (int i = 0; i < customColors_.size(); ++i)
        QColorDialog::setCustomColor(i, customColors_[i]);
    const QColor chosen = QColorDialog::getColor(ToQColor(Color), parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return false;
    for (int i = 0; i < customColors_.size(); ++i)
        customColors_[i] = QColorDialog::customColor(i);
    Color = FromQColor(chosen);
    return true;
}
