// Conversion of colour values for drawing; system colours follow the desktop's palette.
#include "platform/controls/Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// The nearest palette role for each Windows system colour index; unknown indices draw as button face.
QPalette::ColorRole RoleOf(int index)
{
    switch (index) {
    case 1: case 12: return QPalette::Dark;          // desktop, application workspace
    case 2: case 13: case 27: case 29: return QPalette::Highlight;
    case 3: case 10: case 11: case 28: return QPalette::Mid;
    case 4: case 30: return QPalette::Window;        // menu, menu bar
    case 5: return QPalette::Base;                   // window
    case 6: case 21: return QPalette::Shadow;        // window frame, 3D dark shadow
    case 7: case 8: return QPalette::WindowText;     // menu text, window text
    case 9: case 14: return QPalette::HighlightedText;
    case 16: return QPalette::Dark;                  // button shadow
    case 17: return QPalette::PlaceholderText;       // grey text
    case 18: return QPalette::ButtonText;
    case 19: return QPalette::WindowText;
    case 20: return QPalette::Light;                 // button highlight
    case 22: return QPalette::Midlight;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    case 26: return QPalette::Link;
    default: return QPalette::Button;                // 15, button face, and anything unknown
    }
}

} // namespace

QColor ToQColor(TColor color)
{
    if (IsSystemColor(color)) {
        const int index = static_cast<int>(static_cast<uint32_t>(color) & 0xFFu);
        return QGuiApplication::palette().color(QPalette::Active, RoleOf(index));
    }
    const auto value = static_cast<uint32_t>(color);
    return QColor(value & 0xFFu, (value >> 8) & 0xFFu, (value >> 16) & 0xFFu);
}

TColor FromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return static_cast<TColor>(static_cast<uint32_t>(rgb.red()) | (static_cast<uint32_t>(rgb.green()) << 8)
                               | (static_cast<uint32_t>(rgb.blue()) << 16));
}
