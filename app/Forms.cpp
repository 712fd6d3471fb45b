// Storage of the window references.
#include "app/Forms.h"

TForm1* Form1 = nullptr;
TFormVV* FormVV = nullptr;
TFormRek* FormRek = nullptr;
TFormHelp* FormHelp = nullptr;
TAboutBox* AboutBox = nullptr;
TForm2* Form2 = nullptr;
