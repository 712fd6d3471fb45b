// The commands of the "?" menu: each opens a new modeless window of its kind.
#include "app/MainWindow.h"

#include "platform/controls/Application.h"
#include "windows/AboutBox.h"
#include "windows/HelpWindow.h"
#include "windows/ProjectWindow.h"

namespace {

template <class Window>
void OpenNew()
{
    Application->OpenForm<Window>()->ShowAndFocus();
}

} // namespace

void TForm1::N8Click()
{
    OpenNew<TFormHelp>();
}

void TForm1::N9Click()
{
    OpenNew<TAboutBox>();
}

void TForm1::Zorbalex1Click()
{
    OpenNew<TForm2>();
}
