/*
 * Measures idleness from two compositor events rather than by polling. open() connects and start()
 * binds the seat and one idle protocol and asks for a notice; from then on the socket notifier
 * runs onReadable(), whose dispatch reaches the listener functions and through them onIdled() and
 * onResumed(). Those two share m_lastInput with idleTime(), which turns it into a duration. Once
 * dispatching there fails, m_lost stays set and the object reports itself unavailable for the rest
 * of its life.
 */
#include "platform/watch/linux/WaylandInputIdle.h"

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

#include <QCoreApplication>
#include <cstring>
#include <wayland-client.h>

namespace sd {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long without input before the compositor sends its notice.
constexpr std::chrono::milliseconds NoticeAfter = 1s;

struct Globals
{
    WaylandInputIdle* owner = nullptr;
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    ext_idle_notifier_v1* notifier = nullptr;
    org_kde_kwin_idle* kdeIdle = nullptr;
};

// Runs for each global the compositor announces and picks by interface name. What matches is bound
// at version 1, so only that version's requests and events may be used on the proxies.
void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    // The first seat: a desktop has one, and idleness is the person's at it.
    if (!globals->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
        globals->notifier = static_cast<ext_idle_notifier_v1*>(
            wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
    else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0)
        globals->kdeIdle = static_cast<org_kde_kwin_idle*>(
            wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
}

void onGlobalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener{onGlobal, onGlobalRemoved};

void onExtIdled(void* owner, ext_idle_notification_v1*)
{
    static_cast<WaylandInputIdle*>(owner)->onIdled();
}

void onExtResumed(void* owner, ext_idle_notification_v1*)
{
    static_cast<WaylandInputIdle*>(owner)->onResumed();
}

const ext_idle_notification_v1_listener ExtListener{onExtIdled, onExtResumed};

void onKdeIdle(void* owner, org_kde_kwin_idle_timeout*)
{
    static_cast<WaylandInputIdle*>(owner)->onIdled();
}

void onKdeResumed(void* owner, org_kde_kwin_idle_timeout*)
{
    static_cast<WaylandInputIdle*>(owner)->onResumed();
}

const org_kde_kwin_idle_timeout_listener KdeListener{onKdeIdle, onKdeResumed};

} // namespace

WaylandInputIdle::WaylandInputIdle(wl_display* display) : m_display(display) {}

WaylandInputIdle::~WaylandInputIdle()
{
    // The notifier watches the connection's descriptor, so it goes before wl_display_disconnect()
    // closes that.
    m_readable.reset();
    // Objects go before the ones they were made from, and all of them before the display:
    // destroying a proxy still needs the connection.
    if (m_notification)
        ext_idle_notification_v1_destroy(m_notification);
    if (m_notifier)
        ext_idle_notifier_v1_destroy(m_notifier);
    if (m_kdeTimeout)
        org_kde_kwin_idle_timeout_release(m_kdeTimeout);
    if (m_kdeIdle)
        org_kde_kwin_idle_destroy(m_kdeIdle);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_registry)
        wl_registry_destroy(m_registry);
    wl_display_disconnect(m_display);
}

std::unique_ptr<WaylandInputIdle> WaylandInputIdle::open(const QByteArray& displayName)
{
    wl_display* const display =
        wl_display_connect(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display)
        return nullptr;
    // From here the object owns the connection, so a failed start() disconnects through the
    // destructor.
    std::unique_ptr<WaylandInputIdle> idle(new WaylandInputIdle(display));
    if (!idle->start())
        return nullptr;
    return idle;
}

bool WaylandInputIdle::start()
{
    Globals globals;
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &RegistryListener, &globals);
    // The compositor lists its globals at once; the window's own connection
    // waits for the same answer as it starts.
    const bool listed = wl_display_roundtrip(m_display) >= 0;
    // Taken over before the check, so that the destructor frees whatever was bound even when
    // start() fails.
    m_seat = globals.seat;
    m_notifier = globals.notifier;
    m_kdeIdle = globals.kdeIdle;
    if (!listed || !m_seat || (!m_notifier && !m_kdeIdle))
        return false;
    const auto timeout = static_cast<uint32_t>(NoticeAfter.count());
    // The ext protocol wins where both are offered. The two requests take the seat and the timeout
    // in opposite order.
    if (m_notifier) {
        m_protocol = Protocol::ExtIdleNotify;
        m_notification = ext_idle_notifier_v1_get_idle_notification(m_notifier, timeout, m_seat);
        ext_idle_notification_v1_add_listener(m_notification, &ExtListener, this);
    } else {
        m_protocol = Protocol::KdeIdle;
        m_kdeTimeout = org_kde_kwin_idle_get_idle_timeout(m_kdeIdle, m_seat, timeout);
        org_kde_kwin_idle_timeout_add_listener(m_kdeTimeout, &KdeListener, this);
    }
    // The requests above may still sit in the client's buffer; unsent, they would bring no event
    // to wake the notifier.
    if (wl_display_flush(m_display) < 0)
        return false;
    m_readable =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(m_display), QSocketNotifier::Read);
    connect(m_readable.get(), &QSocketNotifier::activated, this, &WaylandInputIdle::onReadable);
    return true;
}

void WaylandInputIdle::onReadable()
{
    if (wl_display_dispatch(m_display) >= 0)
        return;
    // A dead connection leaves its descriptor readable, which would fire the notifier again and
    // again. m_lost is set before the signal so that its receivers already see the new state.
    m_readable->setEnabled(false);
    m_lost = true;
    m_lastInput.reset();
    emit availabilityChanged();
}

void WaylandInputIdle::refresh()
{
    // Runs only events already queued and does not read the socket, so it cannot block.
    if (!m_lost)
        wl_display_dispatch_pending(m_display);
}

void WaylandInputIdle::onIdled()
{
    // The notice comes one second after the last input: one received at 10.0 s puts that input at
    // 9.0 s, and idleTime() at 12.5 s then gives 3500 ms.
    m_lastInput = Clock::now() - NoticeAfter;
}

void WaylandInputIdle::onResumed()
{
    m_lastInput.reset();
}

std::optional<std::chrono::milliseconds> WaylandInputIdle::idleTime() const
{
    if (m_lost)
        return std::nullopt;
    const Clock::time_point now = Clock::now();
    // Before the first notice nothing is known of the time before the
    // connection: the countdown waits the longer, never the shorter.
    if (!m_lastInput)
        return 0ms;
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - *m_lastInput);
}

QString WaylandInputIdle::unavailableReason() const
{
    //: Why the countdown cannot wait for idleness any more: the display server went away
    return m_lost ? QCoreApplication::translate("sd::InputIdle",
                                                "The connection to the desktop was lost")
                  : QString();
}

} // namespace sd
