// TColorDialog over QColorDialog, with custom colours that last for the run and are never stored.
#include "platform/ColorDialog.h"

#include <QColorDialog>
#include <QSettings>

TColorDialog::TColorDialog() : customColors_(QColorDialog::customCount(), QColor(Qt::white))
{
    // Qt keeps custom colours in the user's "QtProject" settings, reads them back in the next run
    // and writes them whenever a dialog is destroyed. The game writes nothing outside its working
    // directory: point those settings where nothing can be read or created.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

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
