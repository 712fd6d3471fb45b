// Drop-down menus whose check items show a mark while checked and nothing otherwise.
#pragma once

#include <QString>

class QMenu;
class QMenuBar;

// A new menu on the bar, or a submenu of a menu. A checkable item in it shows a mark only while
// it is checked; unchecked, it is drawn as a plain item, without an empty box.
QMenu* AddMenu(QMenuBar* bar, const QString& caption);
QMenu* AddSubmenu(QMenu* menu, const QString& caption);
