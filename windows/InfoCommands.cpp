// The commands of the "?" menu.
#include "app/MainWindow.h"

void TForm1::N8Click() {}
void TForm1::N9Click() {}
void TForm1::Zorbalex1Click() {}
