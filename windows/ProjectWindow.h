// The project-information window: a picture and a framed text block built when it is created.
#pragma once

#include "platform/controls/Form.h"

class QLabel;
class QPushButton;
class TImage;
class TPanel;

class TForm2 : public TForm {
public:
    // The creation handler runs as the designed controls are made: at once, or at the first show.
    explicit TForm2(TControls controls = TControls::Now);

    TImage* Image1 = nullptr;
    QPushButton* Button1 = nullptr;
    TPanel* InfoPanel = nullptr;
    QLabel* InfoLabel = nullptr;

    void FormCreate();
    void Button1Click();
};
