// Windows font names mapped to metric-compatible families that Debian ships.
#include "platform/Fonts.h"

#include <QHash>

namespace {

// fonts-liberation is metric-compatible with Arial; MS Sans Serif is a bitmap font with no free
// twin, and Liberation Sans is the closest in width at the small sizes the layout uses.
QString FamilyFor(const QString& layoutFamily)
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Symbol"), QStringLiteral("DejaVu Sans")},
    };
    return map.value(layoutFamily, layoutFamily);
}

} // namespace

int PointsToPixels(int points)
{
    return (points * 96 + 36) / 72;
}

QFont MappedFont(const QString& layoutFamily, int points, bool bold)
{
    QFont font(FamilyFor(layoutFamily));
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    return font;
}
