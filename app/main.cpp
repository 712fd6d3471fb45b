// Start-up: the application, the main window, one hidden instance of each other window, the loop.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "platform/controls/Application.h"
#include "platform/controls/Guard.h"
#include "records/NameEntryWindow.h"
#include "records/RecordsWindow.h"
#include "windows/AboutBox.h"
#include "windows/HelpWindow.h"
#include "windows/ProjectWindow.h"

#include <QTimer>

int main(int, char** argv)
{
    TApplication application(argv[0], GamePlatforms);
    return application.Finish(RunStartUp([] {
        Application->Title = QStringLiteral("Вексо-15");
        Form1 = Application->CreateForm<TForm1>();
        // The start-up instances of the other windows are never shown: they are made as soon as
        // the loop runs, so the main window does not wait for them to appear, and their controls
        // only if one were ever shown.
        QTimer::singleShot(0, Application, [] {
            FormVV = Application->CreateForm<TFormVV>(TControls::WhenShown);
            FormRek = Application->CreateForm<TFormRek>(TControls::WhenShown);
            FormHelp = Application->CreateForm<TFormHelp>(TControls::WhenShown);
            AboutBox = Application->CreateForm<TAboutBox>(TControls::WhenShown);
            Form2 = Application->CreateForm<TForm2>(TControls::WhenShown);
        });
        return Application->Run();
    }));
}
