/*
 * Tells the idle time from a server alarm on the idle counter, or from a screen saver query where
 * the alarm cannot be set up. The constructor tries startAlarms(); readable() then keeps the
 * object, falls back or gives null. Alarm notices arrive through readEvents() on a connection of
 * its own and through nativeEventFilter() on Qt's, and both end in onAlarm(), which updates
 * m_idleSince and turns the alarm round for the opposite change. A nonzero m_alarm is what selects
 * this path in idleTime() and refresh().
 */
#include "platform/watch/linux/X11InputIdle.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <xcb/sync.h>
#include <xcb/xcb.h>
// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace sd {

using std::chrono::milliseconds;

namespace {

struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyOf = std::unique_ptr<Reply, FreeReply>;

bool hasScreenSaverExtension(Display* display)
{
    int event = 0;
    int error = 0;
    return XScreenSaverQueryExtension(display, &event, &error);
}

std::int64_t valueOf(xcb_sync_int64_t value)
{
    // lo is unsigned and joins without sign extension: hi 0 and lo 1500 give 1500, hi 1 and lo 0
    // give 4294967296.
    return (static_cast<std::int64_t>(value.hi) << 32) | value.lo;
}

xcb_sync_int64_t syncValue(std::int64_t value)
{
    return {static_cast<std::int32_t>(value >> 32), static_cast<std::uint32_t>(value)};
}

// The server's counter of the time since the last input, or 0. The list is
// walked by hand: each entry is padded to four bytes, a padding libxcb's
// iterator counts from the wrong place.
xcb_sync_counter_t idleTimeCounter(xcb_connection_t* connection)
{
    const ReplyOf<xcb_sync_list_system_counters_reply_t> counters(
        xcb_sync_list_system_counters_reply(connection, xcb_sync_list_system_counters(connection),
                                            nullptr));
    if (!counters)
        return 0;
    // On the wire: the counter (4 bytes), its resolution (8), the name's length (2), the name.
    constexpr std::ptrdiff_t NameAt = 14;
    const auto* entry = reinterpret_cast<const char*>(counters.get() + 1);
    // The reply's length counts units of four bytes beyond its fixed part, and bounds the walk
    // whatever counters_len says.
    const char* const end = entry + std::size_t{4} * counters->length;
    for (std::uint32_t index = 0; index < counters->counters_len && end - entry >= NameAt;
         ++index) {
        xcb_sync_counter_t counter = 0;
        std::uint16_t nameLength = 0;
        std::memcpy(&counter, entry, sizeof counter);
        std::memcpy(&nameLength, entry + 12, sizeof nameLength);
        // Rounded up to a multiple of four: a name of 8 characters makes 22 bytes and takes 24,
        // one of 11 makes 25 and takes 28.
        const std::ptrdiff_t size = (NameAt + nameLength + 3) & ~std::ptrdiff_t{3};
        if (end - entry < size)
            break;
        if (QByteArray(entry + NameAt, nameLength) == "IDLETIME")
            return counter;
        entry += size;
    }
    return 0;
}

// The event as an alarm's notice, where it is one.
const xcb_sync_alarm_notify_event_t* asAlarmNotice(const void* event, std::uint8_t noticeType)
{
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    if ((generic->response_type & 0x7f) != noticeType)
        return nullptr;
    return static_cast<const xcb_sync_alarm_notify_event_t*>(event);
}

} // namespace

X11InputIdle::X11InputIdle(Display* display, bool ownsDisplay)
    : m_display(display), m_ownsDisplay(ownsDisplay), m_connection(XGetXCBConnection(display))
{
    // Makes xcb, not Xlib, the owner of the event queue, so that xcb_poll_for_event() in
    // readEvents() gets the events. It has to come before other use of the connection.
    if (m_ownsDisplay)
        XSetEventQueueOwner(m_display, XCBOwnsEventQueue);
    if (!startAlarms())
        return;
    if (m_ownsDisplay) {
        m_readable = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection),
                                                       QSocketNotifier::Read);
        connect(m_readable.get(), &QSocketNotifier::activated, this, &X11InputIdle::readEvents);
    } else if (auto* application = QCoreApplication::instance()) {
        // Qt reads its connection's events; the alarms' come through its filter.
        application->installNativeEventFilter(this);
    }
}

X11InputIdle::~X11InputIdle()
{
    if (auto* application = QCoreApplication::instance(); application && !m_ownsDisplay)
        application->removeNativeEventFilter(this);
    // On Qt's connection the alarm would outlive this object, so it is destroyed explicitly, and
    // flushed because the request would otherwise wait in the buffer.
    if (m_alarm) {
        xcb_sync_destroy_alarm(m_connection, m_alarm);
        xcb_flush(m_connection);
    }
    m_readable.reset();
    if (m_ownsDisplay)
        XCloseDisplay(m_display);
}

std::unique_ptr<X11InputIdle> X11InputIdle::onDisplay(Display* display)
{
    if (!display)
        return nullptr;
    return readable(std::unique_ptr<X11InputIdle>(new X11InputIdle(display, false)));
}

std::unique_ptr<X11InputIdle> X11InputIdle::open(const QByteArray& displayName)
{
    Display* const display = XOpenDisplay(displayName.constData());
    if (!display)
        return nullptr;
    return readable(std::unique_ptr<X11InputIdle>(new X11InputIdle(display, true)));
}

std::unique_ptr<X11InputIdle> X11InputIdle::readable(std::unique_ptr<X11InputIdle> idle)
{
    if (idle->hearsAlarms())
        return idle;
    if (!hasScreenSaverExtension(idle->m_display))
        return nullptr;
    // A first reading, so that idleTime() can have a value before the caller's own refresh().
    idle->refresh();
    return idle;
}

bool X11InputIdle::startAlarms()
{
    const xcb_query_extension_reply_t* sync = xcb_get_extension_data(m_connection, &xcb_sync_id);
    if (!sync || !sync->present)
        return false;
    // The extension's requests follow its version's; Qt's connection has said it already.
    const ReplyOf<xcb_sync_initialize_reply_t> version(xcb_sync_initialize_reply(
        m_connection,
        xcb_sync_initialize(m_connection, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION),
        nullptr));
    const xcb_sync_counter_t counter = version ? idleTimeCounter(m_connection) : 0;
    if (!counter)
        return false;
    const ReplyOf<xcb_sync_query_counter_reply_t> counted(xcb_sync_query_counter_reply(
        m_connection, xcb_sync_query_counter(m_connection, counter), nullptr));
    if (!counted)
        return false;
    const milliseconds idle(valueOf(counted->counter_value));
    // A counter at 5000 sets the start of the idleness five seconds back and arms the alarm for
    // the count's fall; one at 300 leaves m_idleSince empty and arms it for reaching 1000.
    const bool idleAlready = idle >= AlarmStep;
    if (idleAlready)
        m_idleSince = std::chrono::steady_clock::now() - idle;
    m_alarmNotify = sync->first_event + XCB_SYNC_ALARM_NOTIFY;
    m_alarm = xcb_generate_id(m_connection);
    // With a delta of 0 a comparison alarm fires once and then goes inactive until setAlarm()
    // changes it; the final 1 asks for its events.
    const xcb_sync_create_alarm_value_list_t alarm{
        counter,
        XCB_SYNC_VALUETYPE_ABSOLUTE,
        syncValue(AlarmStep.count()),
        static_cast<std::uint32_t>(idleAlready ? XCB_SYNC_TESTTYPE_NEGATIVE_COMPARISON
                                               : XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON),
        syncValue(0),
        1};
    // Checked, so that a refusal comes back through xcb_request_check() here and not as an error
    // among the events.
    const xcb_void_cookie_t created = xcb_sync_create_alarm_aux_checked(
        m_connection, m_alarm,
        XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE | XCB_SYNC_CA_TEST_TYPE |
            XCB_SYNC_CA_DELTA | XCB_SYNC_CA_EVENTS,
        &alarm);
    if (const ReplyOf<xcb_generic_error_t> error(xcb_request_check(m_connection, created)); error) {
        m_alarm = 0;
        return false;
    }
    return true;
}

void X11InputIdle::setAlarm(std::uint32_t testType)
{
    // A comparison, not a transition: the server tests it at once, so input
    // or idleness that came meanwhile is told too.
    xcb_sync_change_alarm_value_list_t alarm{};
    // Only the test type is in the mask, so the counter, the threshold of 1000 ms and the delta
    // stay as created. The change also makes the alarm active again.
    alarm.testType = testType;
    xcb_sync_change_alarm_aux(m_connection, m_alarm, XCB_SYNC_CA_TEST_TYPE, &alarm);
    xcb_flush(m_connection);
}

std::optional<milliseconds> X11InputIdle::idleTime() const
{
    // Without an alarm this is the last answer refresh() got, and empty if none has come.
    if (!m_alarm)
        return m_askedIdle;
    if (!m_idleSince)
        return milliseconds(0);
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() -
                                                    *m_idleSince);
}

void X11InputIdle::refresh()
{
    if (m_alarm) {
        // Events that xcb queued while it waited for a reply do not make the socket readable
        // again, so they are collected here.
        if (m_ownsDisplay)
            readEvents();
        return;
    }
    XScreenSaverInfo info{};
    // A request the server answers at once, the way a window's own are.
    if (XScreenSaverQueryInfo(m_display, DefaultRootWindow(m_display), &info))
        m_askedIdle = milliseconds(info.idle);
}

void X11InputIdle::readEvents()
{
    // Polling does not block and ends at an empty queue. The event is the caller's to free, after
    // onAlarm() has read it.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        if (const auto* notice = asAlarmNotice(event, m_alarmNotify))
            onAlarm(*notice);
        std::free(event);
    }
}

bool X11InputIdle::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* notice = asAlarmNotice(message, m_alarmNotify);
    // True keeps the event from Qt, so it is returned only for this object's own alarm.
    return notice && onAlarm(*notice);
}

bool X11InputIdle::onAlarm(const xcb_sync_alarm_notify_event_t& notify)
{
    // A shared connection may carry the notices of other alarms, which must pass on untouched.
    if (notify.alarm != m_alarm)
        return false;
    // The count the alarm saw says which way it went, whatever was asked for.
    const milliseconds counted(valueOf(notify.counter_value));
    // A notice at 1000 puts the start one second back and awaits the fall; a key press then brings
    // one near 0, which clears m_idleSince and awaits 1000 again.
    if (counted >= AlarmStep) {
        m_idleSince = std::chrono::steady_clock::now() - counted;
        setAlarm(XCB_SYNC_TESTTYPE_NEGATIVE_COMPARISON);
    } else {
        m_idleSince.reset();
        setAlarm(XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON);
    }
    return true;
}

} // namespace sd
