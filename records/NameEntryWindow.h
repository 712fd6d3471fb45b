// The name entry after a qualifying result: the time in words, a name field and OK.
#pragma once

#include "platform/controls/Form.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class TBitBtn;

class TFormVV : public TForm {
public:
    explicit TFormVV(TControls controls = TControls::Now);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    // Hidden holders of the solved game's time and board size: what OK stores does not follow
    // later deals or size changes on the main window.
    QSpinBox* Spin1 = nullptr;
    QSpinBox* Spin2 = nullptr;

    // Merges the result into the records file, shows the new table and closes this window.
    void BitBtn1Click();

protected:
    // Refuses every close until OK has stored the result, so it is not lost to the window
    // manager's close, Alt+F4 or a compositor's title bar.
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();

    bool stored_ = false;
};
