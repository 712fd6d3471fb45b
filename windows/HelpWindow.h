// The help window: the icon, the title and the two help texts.
#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;
class TImage;

class TFormHelp : public TForm {
public:
    TFormHelp();

    TImage* Image1;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* Label3;
    QPushButton* BitBtn1;
};
