// TTimer: a 1000 ms precise QTimer with an idempotent enable.
#include "platform/Timer.h"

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
