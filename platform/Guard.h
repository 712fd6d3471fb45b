// Handlers run behind a guard: an error they raise is shown and the handler returns, so no
// exception ever travels through Qt's own frames (Qt does not support that).
#pragma once

#include <functional>
#include <utility>

// Runs body; an exception it raises goes to the application's exception display.
void RunGuarded(const std::function<void()>& body);

// A slot for connect() that calls object->handler(args...) behind the guard.
template <class Object, class... Args>
auto Guarded(Object* object, void (Object::*handler)(Args...))
{
    return [object, handler](Args... args) { RunGuarded([&] { (object->*handler)(std::forward<Args>(args)...); }); };
}
