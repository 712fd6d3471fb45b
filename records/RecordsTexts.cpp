// Texts of the records subsystem, composed from the board size and the entries.
#include "records/RecordsTexts.h"

#include "records/TimeTexts.h"

QString RecordsFileName(int32_t size)
{
    return QStringLiteral("rekord%1.res").arg(size % 10);
}

QString PlaceText(int32_t place)
{
    return QStringLiteral("  ") + QString::number(place);
}

std::array<QString, 3> RowTexts(int32_t place, const ResultEntry& entry)
{
    return {PlaceText(place), ResultNameText(entry.Name), FormatResultTime(entry.Seconds)};
}

QStringList RecordsHeader()
{
    return {QStringLiteral("Место"), QStringLiteral("Имя"), QStringLiteral("Результат")};
}

QString RecordsCaption(int32_t size)
{
    return QStringLiteral("Таблица рекордов в режиме  %1 x %1").arg(size);
}

QString NoRecordsNotice(int32_t size)
{
    const QString n = QString::number(size);
    // Right-aligned before the x, left-aligned after it, each in two places.
    return QStringLiteral("В режиме %1 x %2 пока рекордов нет !").arg(n, 2).arg(n, -2);
}
