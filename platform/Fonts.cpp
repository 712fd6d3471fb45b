// Windows font names of the layout mapped to metric-compatible families the system ships.
#include "platform/Fonts.h"

#include <QHash>

namespace {

struct Substitute {
    QString family;
    // Letter spacing in percent of the normal advance.
    qreal spacing = 100;
};

Substitute SubstituteFor(const QString& layoutFamily)
{
#ifdef Q_OS_WIN
    // Windows has the layout's fonts but for MS Sans Serif, a bitmap font made in a few pixel
    // sizes only: Microsoft Sans Serif is its TrueType twin with the same advances, shipped with
    // every Windows. The copyright sign comes from a font with a Unicode map; Symbol's is not.
    static const QHash<QString, Substitute> map = {
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Microsoft Sans Serif")}},
        {QStringLiteral("Symbol"), {QStringLiteral("Arial")}},
    };
#else
    // fonts-liberation is metric-compatible with Arial. MS Sans Serif is a bitmap font with no
    // free twin: Liberation Sans set 3 % wider matches its line widths, which the hand-hyphenated
    // help texts rely on to break where their hyphens stand.
    static const QHash<QString, Substitute> map = {
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), 103}},
        {QStringLiteral("Symbol"), {QStringLiteral("DejaVu Sans")}},
    };
#endif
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
