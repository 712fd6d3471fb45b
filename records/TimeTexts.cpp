// Hours, minutes and seconds spelled out; both texts share one layout of parts and spaces.
#include "records/TimeTexts.h"

#include <cstdlib>

namespace {

using Ending = QString (*)(int64_t);

QString NoEnding(int64_t)
{
    return {};
}

// The hour rule tests the number itself, not its last two digits: "111 час", "112 часа".
QString HourEnding(int64_t h)
{
    const int64_t last = h % 10;
    if ((h >= 5 && h <= 20) || last == 0 || last >= 5)
        return QStringLiteral("ов");
    if (last >= 2)
        return QStringLiteral("а");
    return {};
}

QString CountEnding(int64_t n)
{
    const int64_t last = n % 10;
    if ((n < 5 || n > 20) && last >= 2 && last <= 4)
        return QStringLiteral("ы");
    if (last == 1 && n != 11)
        return QStringLiteral("у");
    return {};
}

struct Wording {
    QString hour, minute, second;
    Ending hourEnding, countEnding;
    bool zeroSeconds;
};

// Hour part, a space, minute part, a space, second part; a part that is zero is left out but
// its space stays.
QString Spell(int32_t seconds, const Wording& w)
{
    const int64_t whole = std::llabs(int64_t{seconds});
    const int64_t h = whole / 3600;
    const int64_t m = whole % 3600 / 60;
    const int64_t s = whole % 60;
    QString sign = seconds < 0 ? QStringLiteral("-") : QString();
    const auto part = [&sign](int64_t value, const QString& unit, Ending ending) {
        QString text = sign + QString::number(value) + unit + ending(value);
        sign.clear();
        return text;
    };

    QString text;
    if (h != 0)
        text += part(h, w.hour, w.hourEnding);
    text += QLatin1Char(' ');
    if (m != 0)
        text += part(m, w.minute, w.countEnding);
    text += QLatin1Char(' ');
    if (s != 0 || w.zeroSeconds)
        text += part(s, w.second, w.countEnding);
    return text;
}

} // namespace

QString FormatResultTime(int32_t seconds)
{
    static const Wording wording{QStringLiteral(" ч."), QStringLiteral(" мин."), QStringLiteral(" с."),
                                 NoEnding, NoEnding, true};
    return Spell(seconds, wording);
}

QString TimeMessage(int32_t seconds)
{
    static const Wording wording{QStringLiteral(" час"), QStringLiteral(" минут"), QStringLiteral(" секунд"),
                                 HourEnding, CountEnding, false};
    return QStringLiteral("Вы уложились за ") + Spell(seconds, wording);
}
