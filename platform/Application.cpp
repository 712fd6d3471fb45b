// TApplication: an error raised in any handler is shown in a message box and the loop goes on.
#include "platform/Application.h"

#include <QMessageBox>
#include <QWidget>

TApplication* Application = nullptr;

namespace {
char* ProgramName(const char* name)
{
    static std::string kept;
    kept = name ? name : "vekso15";
    return kept.data();
}
} // namespace

TApplication::TApplication(const char* programName)
    : QApplication(argc_, (argv_[0] = ProgramName(programName), argv_[1] = nullptr, argv_))
{
    // Only the main window's close ends the run; hidden or open secondary windows do not hold it.
    setQuitOnLastWindowClosed(false);
    Application = this;
}

TApplication::~TApplication()
{
    // Windows go before the QApplication they live in.
    forms_.clear();
    Application = nullptr;
}

int TApplication::Run()
{
    if (MainForm)
        MainForm->show();
    exec();
    return 0;
}

void TApplication::ShowException(const std::exception& error)
{
    const QString message = QString::fromUtf8(error.what());
    if (OnException) {
        OnException(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, Title, message, QMessageBox::Ok);
    box.exec();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("Unknown error"));
    }
    return false;
}
