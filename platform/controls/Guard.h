// Handlers run behind a guard: an error they raise is shown and the handler returns, so no
// exception ever travels through Qt's own frames (Qt does not support that).
#pragma once

#include "platform/files/Exception.h"

#include <cstdlib>
#include <utility>

// Shows the exception being handled in the application's exception display; one that is no
// std::exception shows as "Unknown error". Called only from inside a catch block.
void ShowCaughtError();

// Runs body; an exception it raises goes to the application's exception display. A template, so
// that the guard around every event and handler costs no allocation.
template <class Body>
void RunGuarded(Body&& body)
{
    try {
        body();
    } catch (...) {
        ShowCaughtError();
    }
}

// A slot for connect() that calls object->handler(args...) behind the guard.
template <class Object, class... Args>
auto Guarded(Object* object, void (Object::*handler)(Args...))
{
    return [object, handler](Args... args) { RunGuarded([&] { (object->*handler)(std::forward<Args>(args)...); }); };
}

// Start-up behind its guard: a platform error that escapes the steps is shown, and the program
// then ends with a failure status instead of the steps' own. Other exceptions are not caught here.
template <class Steps>
int RunStartUp(Steps&& steps)
{
    try {
        return steps();
    } catch (const Exception&) {
        ShowCaughtError();
        return EXIT_FAILURE;
    }
}
