// Warning the people at the computer before the shutdown moment.
#pragma once

#include "platform/core/PowerAction.h"
#include "platform/core/Trigger.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

class QWidget;

namespace sd {

// What a warning says.
struct WarningNotice
{
    PowerAction action = PowerAction::PowerOff;
    // The last one, which stays until the moment; else the early one.
    bool last = false;
    // The moment on the wall clock.
    QDateTime moment;
    std::chrono::milliseconds left{0};
    // The system will ask for a password at the moment.
    bool passwordNeeded = false;
    // The programs that will hold the shutdown back.
    QStringList blockers;
    // What set the moment: the clock, or a trigger that fired a minute before
    // it, with its span (idle, quiet) or the program's name.
    TriggerKind trigger = TriggerKind::Time;
    std::chrono::milliseconds triggerSpan{0};
    QString program;
};

class ShutdownWarning : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Shows the notice, replacing the one that stands.
    virtual void warn(const WarningNotice& notice) = 0;
    // Takes away what stands.
    virtual void withdraw() = 0;
    // The program's main window: a warning of the program's own appears on its
    // screen and makes it ask for attention.
    virtual void setMainWindow(QWidget* window) { Q_UNUSED(window) }

signals:
    // The person chose to stop the countdown from a warning.
    void stopChosen();
    // The person chose a moment ten minutes later.
    void laterChosen();
    // The person wants to see the window; the token lets the desktop bring
    // it to the front (empty where none came).
    void showChosen(const QString& activationToken);
};

// For where nothing warns.
class NoWarning final : public ShutdownWarning
{
    Q_OBJECT
public:
    using ShutdownWarning::ShutdownWarning;
    void warn(const WarningNotice&) override {}
    void withdraw() override {}
};

// The warning for the platform the program runs on.
std::unique_ptr<ShutdownWarning> createSystemShutdownWarning();

} // namespace sd
