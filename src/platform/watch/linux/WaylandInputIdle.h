// The compositor's notice of idleness on Wayland, over a connection of the
// program's own: ext-idle-notify, or KDE's idle protocol where that is the
// one offered (sway 1.7). A notice is asked for after one second without
// input, so the idle time is known to within that second, and counts from
// the connection at the earliest. A video player's idle inhibitor holds the
// notice back.
#pragma once

#include "platform/watch/InputIdle.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <chrono>
#include <memory>
#include <optional>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

namespace sd {

class WaylandInputIdle final : public InputIdle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WaylandInputIdle)
public:
    enum class Protocol
    {
        ExtIdleNotify,
        KdeIdle
    };

    // Connects to the compositor of that name (WAYLAND_DISPLAY where empty);
    // null where none answers, or it offers no seat or neither protocol.
    static std::unique_ptr<WaylandInputIdle> open(const QByteArray& displayName = {});
    ~WaylandInputIdle() override;

    bool isAvailable() const override { return !m_lost; }
    QString unavailableReason() const override;
    std::optional<std::chrono::milliseconds> idleTime() const override;
    void refresh() override;

    Protocol protocol() const { return m_protocol; }

    // The compositor's notices, called from its events.
    void onIdled();
    void onResumed();

private:
    explicit WaylandInputIdle(wl_display* display);
    bool start();
    void onReadable();

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    ext_idle_notifier_v1* m_notifier = nullptr;
    ext_idle_notification_v1* m_notification = nullptr;
    org_kde_kwin_idle* m_kdeIdle = nullptr;
    org_kde_kwin_idle_timeout* m_kdeTimeout = nullptr;
    Protocol m_protocol = Protocol::ExtIdleNotify;
    std::unique_ptr<QSocketNotifier> m_readable;
    // When the last input was, as the last idle notice tells; none while in use.
    std::optional<std::chrono::steady_clock::time_point> m_lastInput;
    bool m_lost = false;
};

} // namespace sd
