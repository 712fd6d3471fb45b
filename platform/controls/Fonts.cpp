// Windows font names of the layout mapped to families with the same advances that a system has.
#include "platform/controls/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QList>

namespace {

struct Substitute {
    QString family;
    // Letter spacing in percent of the normal advance.
    qreal spacing = 100;
    // Line widths depend on whether advances are hinted to whole pixels: Windows' fonts come with
    // Windows' full hinting, as the layout was made; the free ones were fitted with vertical hinting
    // only (Linux's default), which every system then uses for them.
    QFont::HintingPreference hinting = QFont::PreferDefaultHinting;
};

constexpr QFont::HintingPreference FittedOnLinux = QFont::PreferVerticalHinting;

// Whether the system has a family itself, asked once per family for the run: the layout asks about
// the same few families for each of its hundred panels and every label. Looked up among the
// installed families rather than through QFontDatabase::hasFamily, which first runs the name
// through fontconfig's substitution rules (nearly a million instructions a question) only to
// compare the same name in the end: fontconfig's aliases add families after the one asked for.
bool SystemHas(const QString& family)
{
    static QHash<QString, bool> answers;
    auto answer = answers.constFind(family);
    if (answer == answers.cend())
        answer = answers.insert(family, QFontDatabase::families().contains(family, Qt::CaseInsensitive));
    return *answer;
}

// The first family in a layout font's list that the system has; where it has none, the last, left
// to Qt's own matching, so the last is never asked about. A font the table does not name is used
// as it stands.
Substitute SubstituteFor(const QString& layoutFamily)
{
    // Windows ships Arial, and fonts-liberation has a metric-compatible twin of it. MS Sans Serif
    // is a bitmap font made in a few pixel sizes only: Windows ships its TrueType twin with the same
    // advances, Microsoft Sans Serif; elsewhere Liberation Sans set 3 % wider matches its line
    // widths, which the hand-hyphenated help texts rely on to break where their hyphens stand. The
    // copyright sign comes from a font with a Unicode map; Symbol's is not.
    static const QHash<QString, QList<Substitute>> table = {
        {QStringLiteral("Arial"),
         {{QStringLiteral("Arial")}, {QStringLiteral("Liberation Sans"), 100, FittedOnLinux}}},
        {QStringLiteral("MS Sans Serif"),
         {{QStringLiteral("Microsoft Sans Serif")}, {QStringLiteral("Liberation Sans"), 103, FittedOnLinux}}},
        {QStringLiteral("Symbol"),
         {{QStringLiteral("Arial")}, {QStringLiteral("DejaVu Sans"), 100, FittedOnLinux}}},
    };
    const auto choices = table.constFind(layoutFamily);
    if (choices == table.cend())
        return {layoutFamily};
    for (qsizetype i = 0; i + 1 < choices->size(); ++i) {
        if (SystemHas(choices->at(i).family))
            return choices->at(i);
    }
    return choices->constLast();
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
    font.setHintingPreference(substitute.hinting);
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    return font;
}
