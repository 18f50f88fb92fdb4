// How long the people at the computer have left it alone: no key, pointer or
// touch. Playing media is not input. Each desktop says it its own way; where
// none says it, waiting for idleness cannot be offered, and why is said.
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace sd {

class InputIdle : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether this desktop says how long input has been idle. Some learn it
    // only once their bus or display has answered: availabilityChanged then.
    virtual bool isAvailable() const = 0;
    // Where it is not available, why, for people.
    virtual QString unavailableReason() const = 0;
    // The time since the last input, as last read; nullopt before the first
    // answer or where not available.
    virtual std::optional<std::chrono::milliseconds> idleTime() const = 0;
    // Reads afresh; where the answer comes later, idleTime() has it then.
    // Called once a tick while the countdown waits for idleness.
    virtual void refresh() = 0;

signals:
    void availabilityChanged();
};

// The idle time of the desktop the program runs on.
std::unique_ptr<InputIdle> createSystemInputIdle();

} // namespace sd
