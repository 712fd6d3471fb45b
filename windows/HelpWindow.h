// The help window: the icon, the title and the two help texts.
#pragma once

#include "platform/controls/Form.h"

class QLabel;
class QPushButton;
class TImage;

class TFormHelp : public TForm {
public:
    explicit TFormHelp(TControls controls = TControls::Now);

    TImage* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BitBtn1 = nullptr;

private:
    void CreateControls();
};
