// One reference per window class, filled once at start-up; only Form1 is read again.
#pragma once

class TForm1;
class TFormVV;
class TFormRek;
class TFormHelp;
class TAboutBox;
class TForm2;

extern TForm1* Form1;
extern TFormVV* FormVV;
extern TFormRek* FormRek;
extern TFormHelp* FormHelp;
extern TAboutBox* AboutBox;
extern TForm2* Form2;
