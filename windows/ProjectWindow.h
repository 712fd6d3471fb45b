// The project-information window: a picture and a framed text block built when it is created.
#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;
class TImage;
class TPanel;

class TForm2 : public TForm {
public:
    TForm2();

    TImage* Image1;
    QPushButton* Button1;
    TPanel* InfoPanel = nullptr;
    QLabel* InfoLabel = nullptr;

    void FormCreate();
    void Button1Click();
};
