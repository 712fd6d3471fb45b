// The help window.
#pragma once

#include "platform/Form.h"

class TFormHelp : public TForm {
public:
    TFormHelp() = default;
};
