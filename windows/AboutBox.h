// The about box: picture, title, description and credit line; Enter closes it.
#pragma once

#include "platform/controls/Form.h"

class QLabel;
class QPushButton;
class TImage;
class TPanel;

class TAboutBox : public TForm {
public:
    explicit TAboutBox(TControls controls = TControls::Now);

    TPanel* Panel1 = nullptr;
    TImage* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* OKButton = nullptr;

    void OKButtonClick();

private:
    void CreateControls();
};
