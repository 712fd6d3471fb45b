// The project-information window.
#pragma once

#include "platform/Form.h"

class TForm2 : public TForm {
public:
    TForm2() = default;
};
