// A push button of a standard kind, with its glyph and caption.
#pragma once

#include <QPushButton>

enum class TBitBtnKind { Ok };

class TBitBtn : public QPushButton {
public:
    TBitBtn(QWidget* parent, TBitBtnKind kind);
};
