// The colour commands of the settings menu: one shared dialog, and the default colours.
#include "app/MainWindow.h"
#include "platform/controls/ColorDialog.h"
#include "settings/Appearance.h"

void TForm1::ChooseColor(TColor Appearance::*part)
{
    if (!CvetD->Execute(this))
        return;
    Appearance colors = CurrentAppearance(*this);
    colors.*part = CvetD->Color;
    ApplyAppearance(*this, colors);
}

// No dialog: the dialog keeps showing the last colour accepted in it.
void TForm1::N15Click()
{
    ApplyAppearance(*this, DefaultAppearance);
}
