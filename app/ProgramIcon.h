// The program's icon for the main window's title bar, handed to the window system as pixels.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
