// The program's icon, for the main window's title bar and the help window.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
