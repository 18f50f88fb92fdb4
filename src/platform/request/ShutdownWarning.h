// Warning the people at the computer before the shutdown moment.
#pragma once

#include "platform/core/DateTime.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <memory>

namespace sd {

class ShutdownWarning : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Go: a new armed period. Withdraws what an earlier one showed and asks at
    // once whether this user may power the computer off at all.
    virtual void arm() = 0;
    // An armed tick at now for the moment; local is that moment on the wall clock.
    virtual void tick(UtcTime now, UtcTime moment, const QDateTime& local) = 0;
    // Stop: withdraws what is shown.
    virtual void disarm() = 0;
    // The request has gone out: withdraws what is shown; no more warnings for
    // this moment.
    virtual void requested() = 0;

signals:
    // The person chose to stop the countdown from a warning.
    void stopChosen();
    // The person wants to see the window.
    void showChosen();
    // The computer will not shut down at the moment; reason says why.
    void notPermitted(const QString& reason);
};

// A local date-time value as Qt's wall-clock date and time.
QDateTime wallClock(TDateTime local);

// The warning for the platform the program runs on; none where it has none yet.
std::unique_ptr<ShutdownWarning> createSystemShutdownWarning();

} // namespace sd
