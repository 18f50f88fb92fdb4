// The countdown itself, without a window: armed or not, when to warn, when
// to ask for the shutdown. The window drives it on every tick with the moment
// its pickers hold, and shows what it answers.
#pragma once

#include "countdown/rules/CountdownRules.h"
#include "countdown/rules/WarningSchedule.h"
#include "platform/core/DateTime.h"

#include <QObject>
#include <QStringList>

namespace sd {

class DateServices;
class ShutdownRequest;
class ShutdownWarning;

class Countdown final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Countdown)
public:
    Countdown(const DateServices& dates, ShutdownRequest& request, ShutdownWarning& warning,
              QObject* parent = nullptr);
    // Takes away a warning that stands: closing the program cancels everything.
    ~Countdown() override;

    bool isArmed() const { return m_armed; }

    // Go: a new armed period. Asks at once whether the user may power off.
    void arm();
    // Stop.
    void disarm();
    // An armed tick, for the moment a local date-time value names: warns when
    // it is time, asks for the shutdown in the due second, and says what is
    // left. Does nothing while disarmed.
    Remaining tick(TDateTime moment);

private:
    void warn();
    void onBlockersFound(const QStringList& blockers);

    const DateServices& m_dates;
    ShutdownRequest& m_request;
    ShutdownWarning& m_warning;
    bool m_armed = false;
    DueRule m_due;
    WarningSchedule m_schedule;
    // The moment of the last tick, as the pickers give it and as an instant.
    TDateTime m_moment = 0;
    UtcTime m_target;
    // The moment the blockers were last asked for, and what came back.
    UtcTime m_blockersAskedFor;
    QStringList m_blockers;
    bool m_waitingForBlockers = false;
    bool m_passwordNeeded = false;
};

} // namespace sd
