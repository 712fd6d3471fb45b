// A time in seconds in words: the records table's column and the congratulation message.
#pragma once

#include <QString>
#include <cstdint>

// "1 ч. 2 мин. 5 с."; a missing hour or minute part leaves its space: "  7 с.", " 1 мин. 0 с.".
// A negative time (only a foreign file holds one) shows its sign on the first number.
QString FormatResultTime(int32_t seconds);

// "Вы уложились за  1 минуту 5 секунд", with the Russian endings of each number.
QString TimeMessage(int32_t seconds);
