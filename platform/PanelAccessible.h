// What assistive technology reads of a panel: its caption, and its visible children in reading order.
#pragma once

// Makes every panel answer for itself from then on; once per run is enough, more are ignored.
void InstallPanelAccessibility();
