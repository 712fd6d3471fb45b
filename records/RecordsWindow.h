// The records table of one board size.
#pragma once

#include "platform/controls/Form.h"
#include "records/ResultEntry.h"

#include <cstdint>
#include <vector>

class TBitBtn;
class TStringGrid;

class TFormRek : public TForm {
public:
    explicit TFormRek(TControls controls = TControls::Now);

    TStringGrid* TabRek = nullptr;
    TBitBtn* BitBtn1 = nullptr;

    // Rows 1 up to 10 get the place, name and time of the entries in the order given.
    void FillRows(const std::vector<ResultEntry>& entries);
    void BitBtn1Click();

private:
    void CreateControls();
};

// A new records window, shown, with its caption and header row; released when it is closed.
TFormRek* OpenRecordsWindow(int32_t size);
