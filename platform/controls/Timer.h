// A timer whose enabling leaves a running period alone, as a game clock needs.
#pragma once

#include <QTimer>

class TTimer : public QTimer {
public:
    explicit TTimer(QObject* owner);

    bool Enabled() const { return isActive(); }
    // Enabling a running timer does not restart its period (QTimer::start would).
    void SetEnabled(bool enabled);
};
