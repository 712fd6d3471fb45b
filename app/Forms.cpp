// The start-up instances stay reachable by name, as the design gives each window class one.
#include "app/Forms.h"

TForm1* Form1 = nullptr;
TFormVV* FormVV = nullptr;
TFormRek* FormRek = nullptr;
TFormHelp* FormHelp = nullptr;
TAboutBox* AboutBox = nullptr;
TForm2* Form2 = nullptr;
