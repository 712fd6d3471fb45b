// TApplication: an error raised in any handler is shown in a message box and the loop goes on.
#include "platform/controls/Application.h"

#include "platform/controls/Guard.h"
#include "platform/host/Host.h"
#include "platform/controls/ProcessSettings.h"

#include <QMessageBox>
#include <QTranslator>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

TApplication* Application = nullptr;

#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
const char* const GamePlatforms = nullptr;
#else
// X11 first, XWayland included: there the windows keep their places and title bars. Wayland alone
// only where no X server answers.
const char* const GamePlatforms = "xcb;wayland";
#endif

namespace {

// QApplication keeps references to its argument count and vector for its whole life, and they must
// exist before the base class is built: static storage, holding the program name and the platforms.
int argumentCount = 1;
std::string programPath;
std::string platformOption = "-platform";
std::string platformList;
char* argumentVector[4] = {nullptr, nullptr, nullptr, nullptr};

int& Arguments(const char* programName, const char* platforms)
{
    programPath = programName ? programName : "vekso15";
    argumentVector[0] = programPath.data();
    argumentCount = 1;
    if (platforms) {
        platformList = platforms;
        argumentVector[1] = platformOption.data();
        argumentVector[2] = platformList.data();
        argumentCount = 3;
    }
    return argumentCount;
}

} // namespace

TApplication::TApplication(const char* programName, const char* platforms)
    // The process-wide settings come first: Qt reads some of them while the base class is built.
    : QApplication((MakeProcessSettings(), Arguments(programName, platforms)), argumentVector)
{
    Application = this;
    StartHost();
    InstallQtTranslation();
}

TApplication::~TApplication()
{
    ReleaseForms();
    Application = nullptr;
}

void TApplication::ReleaseForms()
{
    // Windows go before the QApplication they live in; each one leaves the list as it goes.
    while (!forms_.empty())
        delete forms_.front();
}

const QIcon& TApplication::StandardIcon(QStyle::StandardPixmap which)
{
    auto icon = standardIcons_.find(which);
    if (icon == standardIcons_.end())
        icon = standardIcons_.insert(which, style()->standardIcon(which));
    return *icon;
}

void TApplication::Own(QWidget* form)
{
    forms_.push_back(form);
    if (!MainForm)
        MainForm = form;
    connect(form, &QObject::destroyed, this, [this](QObject* gone) { std::erase(forms_, gone); });
}

void TApplication::InstallQtTranslation()
{
    // The dialogs and buttons Qt draws for the game stand in for the system's own, which speak the
    // program's language whatever the desktop's locale. Only the base module's catalogue: the game
    // uses no other Qt module with texts, and the catalogue of all modules costs start-up time.
    // Where it is not installed, they stay English and the game runs on.
    if (qtTranslator_.load(QStringLiteral("qtbase_ru"), QtCatalogueFolder()))
        installTranslator(&qtTranslator_);
}

int TApplication::Run()
{
    // Without a window manager a window gets the keyboard only when it asks for it.
    if (MainForm) {
        PrepareMainWindow(*MainForm);
        // Shown at its own size, not in the state the platform gives new windows (a browser page
        // makes them full screen); where that state is the normal one, as on every desktop, this
        // is what show() does.
        MainForm->setVisible(true);
        MainForm->activateWindow();
    }
    exec();
    return 0;
}

int TApplication::Finish(int exitCode)
{
    ReleaseForms();
    if (platformName().startsWith(QLatin1String("wayland"))) {
        // Qt's Wayland client (6.4) can hang for good in QApplication's destructor, which stops
        // its two event-reading threads. When the stop overtakes a read the main thread has just
        // prepared for the first thread, nobody ever cancels that read; the second thread then
        // waits in libwayland for it, and the destructor waits for the second thread. Seen on a
        // loaded machine after Alt+F4, 3 times in 424 closes. The settings are saved and every
        // window is gone; what is left belongs to the connection, which the compositor frees when
        // it closes. So on Wayland the process ends without Qt's teardown.
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}

void TApplication::ShowException(const std::exception& error)
{
    const QString message = QString::fromUtf8(error.what());
    if (OnException) {
        OnException(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, Title, message, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // The last resort for an error no handler's guard caught.
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
