// TBitBtn: the OK kind shows a check mark and "OK".
#include "platform/BitBtn.h"

#include <QShortcut>
#include <QStyle>

TBitBtn::TBitBtn(QWidget* parent, TBitBtnKind kind) : QPushButton(parent)
{
    switch (kind) {
    case TBitBtnKind::Ok:
        setText(QStringLiteral("OK"));
        setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        break;
    }
}

void TBitBtn::MakeDefault()
{
    // QPushButton's default only works inside a QDialog; the game's windows are main windows.
    setDefault(true);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), window());
        connect(shortcut, &QShortcut::activated, this, &QPushButton::click);
    }
}
