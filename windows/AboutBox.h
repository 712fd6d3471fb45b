// The about box: picture, title, description and credit line; Enter closes it.
#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;
class TImage;
class TPanel;

class TAboutBox : public TForm {
public:
    TAboutBox();

    TPanel* Panel1;
    TImage* ProgramIcon;
    QLabel* ProductName;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* OKButton;

    void OKButtonClick();
};
