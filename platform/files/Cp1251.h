// Windows code page 1251, the single-byte text of the game's files, to and from Unicode.
#pragma once

#include <QByteArray>
#include <QString>

// Every byte maps to one character (0x98, unassigned, to U+0098).
QString FromCp1251(const QByteArray& bytes);

// True when the character has a byte in code page 1251.
bool FitsCp1251(QChar ch);

// One byte per character; characters without a byte become '?'.
QByteArray ToCp1251(const QString& text);
