// The settings that hold for the whole process, all made in one place before any window exists.
#pragma once

// Makes them, each for the reason given beside it. The application object calls it first thing,
// before Qt is set up, since Qt reads some of them then; nothing else sets any of them.
void MakeProcessSettings();
