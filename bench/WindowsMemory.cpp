// Resident memory of one running game while each kind of secondary window is opened by its command
// and closed with its own button, over and over, as a long session would.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/Application.h"
#include "platform/controls/BitBtn.h"
#include "records/NameEntryWindow.h"
#include "records/RecordsWindow.h"
#include "windows/AboutBox.h"
#include "windows/HelpWindow.h"
#include "windows/ProjectWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>

namespace {

long ResidentKiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the event loop does between two commands, deferred deletions included.
void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The one visible window of this kind: the one the command just opened.
template <class Window>
Window* Opened()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible())
            return window;
    std::fprintf(stderr, "no window opened\n");
    std::exit(1);
}

void Press(QWidget* window, QPushButton* button)
{
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "window not exposed\n");
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
}

void CloseRecords()
{
    TFormRek* table = Opened<TFormRek>();
    Press(table, table->BitBtn1);
}

struct Cycle {
    const char* name;
    std::function<void()> openAndClose;
};

} // namespace

int main(int, char** argv)
{
    TApplication application(argv[0]);
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    Form1 = Application->CreateForm<TForm1>();
    FormVV = Application->CreateForm<TFormVV>();
    FormRek = Application->CreateForm<TFormRek>();
    FormHelp = Application->CreateForm<TFormHelp>();
    AboutBox = Application->CreateForm<TAboutBox>();
    Form2 = Application->CreateForm<TForm2>();
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1))
        return 1;

    const Cycle cycles[] = {
        {"help", [] { Form1->N8Click(); Press(Opened<TFormHelp>(), Opened<TFormHelp>()->BitBtn1); }},
        {"about box", [] { Form1->N9Click(); Press(Opened<TAboutBox>(), Opened<TAboutBox>()->OKButton); }},
        {"project", [] { Form1->Zorbalex1Click(); Press(Opened<TForm2>(), Opened<TForm2>()->Button1); }},
        {"name entry + records", [] {
             BoardSize = 4;
             ElapsedSeconds = 1;
             Form1->VvImya();
             TFormVV* entry = Opened<TFormVV>();
             entry->Edit1->setText(QStringLiteral("Ёжик"));
             Press(entry, entry->BitBtn1);
             CloseRecords();
         }},
        {"records viewer", [] { Form1->N3Click(); CloseRecords(); }},
    };

    const int rounds = 200;
    // Caches that fill once per run (fonts, pictures, styles) are warmed first, so what follows
    // is what each further window costs.
    for (const Cycle& cycle : cycles)
        for (int i = 0; i < 3; ++i)
            cycle.openAndClose();

    std::printf("%d open-and-close cycles of each window, %s platform\n", rounds,
                qPrintable(QGuiApplication::platformName()));
    std::printf("%-22s %12s %12s %12s\n", "window", "before KiB", "after KiB", "growth KiB");
    const long start = ResidentKiB();
    for (const Cycle& cycle : cycles) {
        const long before = ResidentKiB();
        for (int i = 0; i < rounds; ++i)
            cycle.openAndClose();
        const long after = ResidentKiB();
        std::printf("%-22s %12ld %12ld %12ld\n", cycle.name, before, after, after - before);
    }
    std::printf("%-22s %12ld %12ld %12ld\n", "total", start, ResidentKiB(), ResidentKiB() - start);
    return 0;
}
