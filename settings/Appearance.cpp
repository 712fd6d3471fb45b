// Reading and applying the colours of the main window, its box and all 100 tiles.
#include "settings/Appearance.h"

#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/Panel.h"

Appearance CurrentAppearance(const TForm1& form)
{
    return {form.Color(), form.Panel1->Color(), Tiles[1]->Color(), Tiles[1]->FontColor()};
}

void ApplyAppearance(TForm1& form, const Appearance& colors)
{
    form.SetColor(colors.Background);
    form.Panel1->SetColor(colors.Box);
    for (TPanel* tile : Tiles) {
        tile->SetColor(colors.Tile);
        tile->SetFontColor(colors.Number);
    }
}
