// RunGuarded: the one place a handler's error is caught; notify stays as the last resort.
#include "platform/Guard.h"

#include "platform/Application.h"

#include <stdexcept>

void RunGuarded(const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException(std::runtime_error("Unknown error"));
    }
}
