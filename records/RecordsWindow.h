// The records table of one board size.
#pragma once

#include "platform/Form.h"

class TFormRek : public TForm {
public:
    TFormRek() = default;
};
