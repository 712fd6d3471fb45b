// A precise timer, so the game clock gains no drift from the coarse timers Qt uses by default.
#include "platform/controls/Timer.h"

TTimer::TTimer(QObject* owner) : QTimer(owner)
{
    setInterval(1000);
    setTimerType(Qt::PreciseTimer);
}

void TTimer::SetEnabled(bool enabled)
{
    if (!enabled)
        stop();
    else if (!isActive())
        start();
}
