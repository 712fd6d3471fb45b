// The colour commands of the settings menu: one shared dialog, and the default colours.
#include "app/MainWindow.h"
#include "platform/ColorDialog.h"
#include "platform/Panel.h"
#include "settings/Appearance.h"

void TForm1::N11Click()
{
    if (CvetD->Execute(this))
        SetColor(CvetD->Color);
}

void TForm1::N12Click()
{
    if (CvetD->Execute(this))
        Panel1->SetColor(CvetD->Color);
}

void TForm1::N13Click()
{
    if (CvetD->Execute(this))
        SetTileColor(CvetD->Color);
}

void TForm1::N14Click()
{
    if (CvetD->Execute(this))
        SetNumberColor(CvetD->Color);
}

// No dialog: the dialog keeps showing the last colour accepted in it.
void TForm1::N15Click()
{
    ApplyAppearance(*this, DefaultAppearance);
}
