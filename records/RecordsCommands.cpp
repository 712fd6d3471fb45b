// The records commands of the main window.
#include "app/MainWindow.h"

void TForm1::VvImya() {}
void TForm1::N3Click() {}
