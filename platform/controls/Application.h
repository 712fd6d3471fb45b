// The application object: title, the windows it owns, the exception display and the event loop.
#pragma once

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QStyle>
#include <QTranslator>
#include <exception>
#include <functional>
#include <vector>

class QWidget;

class TApplication : public QApplication {
public:
    // The program takes no command line: Qt gets the program name and, when given, the program's
    // own choice of display platforms, in the order Qt should try them (GamePlatforms).
    explicit TApplication(const char* programName, const char* platforms = nullptr);
    ~TApplication() override;

    QString Title;
    QWidget* MainForm = nullptr;
    // Replaces the default exception display when set.
    std::function<void(const QString& message)> OnException;

    // Creates a window owned by the application; the first one created becomes the main window.
    template <class Form, class... Args>
    Form* CreateForm(Args&&... args)
    {
        auto* form = new Form(std::forward<Args>(args)...);
        Own(form);
        return form;
    }

    // A window a command opens: owned by the application until it is closed, then released, so
    // a long session keeps nothing of the windows the player has closed.
    template <class Form>
    Form* OpenForm()
    {
        Form* form = CreateForm<Form>();
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    }

    // One of the style's standard icons, made once for the run. Qt keeps the pixmaps of every icon it
    // makes in its pixmap cache under keys of that icon's own, so an icon made for each window
    // opened would add to the cache with every window.
    const QIcon& StandardIcon(QStyle::StandardPixmap which);

    // Shows the main window, dispatches events until it closes, and returns the exit code 0.
    int Run();
    // Ends the run with this exit code: releases every window, then returns the code for main to
    // return, except on Wayland, where the process ends here (see the definition for why).
    int Finish(int exitCode);
    void ShowException(const std::exception& error);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Own(QWidget* form);
    void ReleaseForms();
    void InstallQtTranslation();

    QTranslator qtTranslator_;
    QHash<QStyle::StandardPixmap, QIcon> standardIcons_;
    // The windows alive: a window leaves the list when it is destroyed.
    std::vector<QObject*> forms_;
};

extern TApplication* Application;

// The display platforms the game asks Qt for on this system, in the order to try them; null where
// Qt's own single platform is the only one (Windows).
extern const char* const GamePlatforms;
