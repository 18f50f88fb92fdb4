// The X server's own count of the time without input. Where the server has
// the SYNC extension's IDLETIME counter, its alarms tell when the first
// second without input passes and when input comes back, so that nothing is
// asked while the count goes on; else the MIT-SCREEN-SAVER extension is asked
// at each refresh. A program that calls XResetScreenSaver, as some media
// players do to keep the screen on, counts as input there.
#pragma once

#include "platform/watch/InputIdle.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QSocketNotifier>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

typedef struct _XDisplay Display;
typedef struct xcb_connection_t xcb_connection_t;
struct xcb_sync_alarm_notify_event_t;

namespace sd {

class X11InputIdle final : public InputIdle, private QAbstractNativeEventFilter
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(X11InputIdle)
public:
    // An idle time shorter than this reads as none where the alarms tell it.
    static constexpr std::chrono::milliseconds AlarmStep = std::chrono::seconds(1);

    // On a display the program already has (Qt's, whose events Qt reads), or
    // null where the server has neither extension.
    static std::unique_ptr<X11InputIdle> onDisplay(Display* display);
    // On a connection of its own to the display of that name.
    static std::unique_ptr<X11InputIdle> open(const QByteArray& displayName);
    ~X11InputIdle() override;

    bool isAvailable() const override { return true; }
    QString unavailableReason() const override { return QString(); }
    std::optional<std::chrono::milliseconds> idleTime() const override;
    // Asks the server only where no alarm tells; else reads the alarms
    // already come on a connection of its own.
    void refresh() override;

    // Whether the server's alarms tell the idle time.
    bool hearsAlarms() const { return m_alarm != 0; }

private:
    X11InputIdle(Display* display, bool ownsDisplay);
    // As it is where the alarms tell; else with the screen saver's count read
    // once, or null where the server has neither.
    static std::unique_ptr<X11InputIdle> readable(std::unique_ptr<X11InputIdle> idle);
    bool startAlarms();
    void setAlarm(std::uint32_t testType);
    void readEvents();
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    bool onAlarm(const xcb_sync_alarm_notify_event_t& notify);

    Display* m_display;
    bool m_ownsDisplay;
    xcb_connection_t* m_connection;
    std::uint32_t m_alarm = 0;
    std::uint8_t m_alarmNotify = 0;
    std::unique_ptr<QSocketNotifier> m_readable;
    // Asked: the idle time as last read.
    std::optional<std::chrono::milliseconds> m_askedIdle;
    // Told by the alarms: when the idleness began, once its first step has passed.
    std::optional<std::chrono::steady_clock::time_point> m_idleSince;
};

} // namespace sd
