// The records file's name and the texts of the records table, the notice and the window caption.
#pragma once

#include "records/ResultEntry.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// "rekord" + the last digit of the board size + ".res": "rekord4.res", "rekord0.res" for 10 x 10.
QString RecordsFileName(int32_t size);

// Two spaces and the place: "  1", "  10".
QString PlaceText(int32_t place);

// Place, name and time: the three columns of one row of the records table.
std::array<QString, 3> RowTexts(int32_t place, const ResultEntry& entry);

// The header row of the records table.
QStringList RecordsHeader();

// "Таблица рекордов в режиме  4 x 4".
QString RecordsCaption(int32_t size);

// "В режиме  4 x 4  пока рекордов нет !": always 36 characters, a one-digit size padded by spaces.
QString NoRecordsNotice(int32_t size);
