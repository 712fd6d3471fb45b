// Windows font names mapped to metric-compatible families that Debian ships.
#include "platform/Fonts.h"

#include <QHash>

namespace {

struct Substitute {
    QString family;
    // Letter spacing in percent of the normal advance.
    qreal spacing = 100;
};

// fonts-liberation is metric-compatible with Arial. MS Sans Serif is a bitmap font with no free
// twin: Liberation Sans set 3 % wider matches its line widths, which the hand-hyphenated help
// texts rely on to break where their hyphens stand.
Substitute SubstituteFor(const QString& layoutFamily)
{
    static const QHash<QString, Substitute> map = {
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), 103}},
        {QStringLiteral("Symbol"), {QStringLiteral("DejaVu Sans")}},
    };
    return map.value(layoutFamily, {layoutFamily});
}

} // namespace

int PointsToPixels(int points)
{
    return (points * 96 + 36) / 72;
}

QFont MappedFont(const QString& layoutFamily, int points, bool bold)
{
    const Substitute substitute = SubstituteFor(layoutFamily);
    QFont font(substitute.family);
    if (substitute.spacing != 100)
        font.setLetterSpacing(QFont::PercentageSpacing, substitute.spacing);
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    return font;
}
