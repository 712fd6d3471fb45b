// The one place where a caught error is turned into what the player sees.
#include "platform/controls/Guard.h"

#include "platform/controls/Application.h"

#include <stdexcept>

void ShowCaughtError()
{
    try {
        throw;
    } catch (const std::exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException(std::runtime_error("Unknown error"));
    }
}
