// TColorDialog over QColorDialog; Qt keeps the custom colours for the whole run.
#include "platform/ColorDialog.h"

#include <QColorDialog>

bool TColorDialog::Execute(QWidget* parent)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(Color), parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return false;
    Color = FromQColor(chosen);
    return true;
}
