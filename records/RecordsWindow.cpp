// TFormRek: the grid of places, names and times, and OK.
#include "records/RecordsWindow.h"

#include "platform/controls/Application.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/Guard.h"
#include "platform/controls/Fonts.h"
#include "platform/controls/StringGrid.h"
#include "records/RecordsTable.h"
#include "records/RecordsTexts.h"

#include <algorithm>

// Shows the results of one board size in a three-column grid, with an OK button that closes the
// window. OpenRecordsWindow creates and shows the form, then writes the caption and the header
// into row 0. FillRows puts the entries below it, from row 1 down, and leaves the header alone.
// Both write into the grid that CreateControls makes, so the controls must exist first.
TFormRek::TFormRek(TControls controls)
{
    setWindowTitle(QStringLiteral("FormRek"));
    RemoveBorderIcons();
    PlaceDesigned(237, 156, 395, 260);
    MakeControls(controls, [this] { CreateControls(); });
}

void TFormRek::CreateControls()
{
    // The extra row is the header's, so place n lies in row n.
    TabRek = new TStringGrid(Client(), 3, MaxEntries + 1, 1);
    TabRek->setGeometry(9, 9, 368, 180);
    TabRek->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goRangeSelect);
    TabRek->setFont(MappedFont(QStringLiteral("MS Sans Serif"), 8, true));
    TabRek->SetColor(clCaptionText);
    // Together 363 of the grid's 368 pixels.
    const int widths[] = {42, 217, 104};
    for (int col = 0; col < 3; ++col)
        TabRek->SetColWidth(col, widths[col]);
    TabRek->SetDefaultRowHeight(15);

    BitBtn1 = new TBitBtn(Client(), TBitBtnKind::Ok);
    BitBtn1->setGeometry(129, 198, 129, 25);
    SetDefaultButton(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, Guarded(this, &TFormRek::BitBtn1Click));
}

void TFormRek::FillRows(const std::vector<ResultEntry>& entries)
{
    // Entries past MaxEntries have no row and are dropped; with fewer entries the remaining rows
    // are left untouched.
    const int rows = std::min(static_cast<int>(entries.size()), MaxEntries);
    for (int place = 1; place <= rows; ++place) {
        const auto texts = RowTexts(place, entries[place - 1]);
        for (int col = 0; col < 3; ++col)
            TabRek->SetCells(col, place, texts[col]);
    }
}

void TFormRek::BitBtn1Click()
{
    close();
}

TFormRek* OpenRecordsWindow(int32_t size)
{
    auto* window = Application->OpenForm<TFormRek>();
    window->show();
    // Replaces the constructor's placeholder title.
    window->setWindowTitle(RecordsCaption(size));
    const QStringList header = RecordsHeader();
    for (int col = 0; col < 3; ++col)
        window->TabRek->SetCells(col, 0, header[col]);
    return window;
}
