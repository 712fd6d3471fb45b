// The name entry after a qualifying result.
#pragma once

#include "platform/Form.h"

class TFormVV : public TForm {
public:
    TFormVV() = default;
};
