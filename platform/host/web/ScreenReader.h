// What the page's screen readers find of the game's windows: elements with ARIA roles that the
// page keeps from the accounts Qt gives assistive technology.
#pragma once

// As the application object is made: the windows' changes are watched from then on.
void WatchForScreenReader();

// Once the first frame is drawn and the page has a moment to spare: the windows are described
// to the page now, and again after every change.
void StartScreenReader();
