// The about box.
#pragma once

#include "platform/Form.h"

class TAboutBox : public TForm {
public:
    TAboutBox() = default;
};
