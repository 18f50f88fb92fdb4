#include "X11Startup.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstring>
#include <utility>

#if QT_CONFIG(xcb)
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#endif

namespace sd {

namespace {

constexpr qsizetype MessagePiece = 20;

// A value of a startup notification message: quoted, with its quotes and
// backslashes escaped, where it holds any of them or a space.
QByteArray messageValue(const QByteArray& value)
{
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\'))
        return value;
    QByteArray quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

#if QT_CONFIG(xcb)

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

#endif

} // namespace

QList<QByteArray> startupRemoveMessage(const QByteArray& startupId)
{
    QByteArray message = "remove: ID=" + messageValue(startupId);
    message += '\0';
    QList<QByteArray> pieces;
    for (qsizetype start = 0; start < message.size(); start += MessagePiece)
        pieces.append(message.mid(start, MessagePiece));
    return pieces;
}

std::optional<quint32> startupTime(const QByteArray& startupId)
{
    const qsizetype mark = startupId.lastIndexOf("_TIME");
    if (mark < 0)
        return std::nullopt;
    const QByteArray digits = startupId.mid(mark + 5);
    bool isNumber = false;
    const quint32 time = digits.toUInt(&isNumber);
    if (!isNumber || digits.isEmpty() || digits.front() < '0' || digits.front() > '9')
        return std::nullopt;
    return time;
}

void completeStartup(QWindow& window, const QByteArray& startupId)
{
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || startupId.isEmpty())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    const xcb_window_t root = screen->root;

    // Window managers read the launch from the window, as for a new one.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                        atomNamed(connection, "_NET_STARTUP_ID"),
                        atomNamed(connection, "UTF8_STRING"), 8,
                        static_cast<uint32_t>(startupId.size()), startupId.constData());

    // Qt asks for the focus with the time of the last event the window saw,
    // which focus stealing prevention takes for an old one; the launch's time
    // is the person's asking for the window now.
    if (const std::optional<quint32> time = startupTime(startupId)) {
        xcb_client_message_event_t activate{};
        activate.response_type = XCB_CLIENT_MESSAGE;
        activate.format = 32;
        activate.window = id;
        activate.type = atomNamed(connection, "_NET_ACTIVE_WINDOW");
        activate.data.data32[0] = 1; // from an application
        activate.data.data32[1] = *time;
        xcb_send_event(connection, false, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&activate));
    }

    // The launch is over: the launcher stops its busy cursor or task-bar entry.
    const xcb_atom_t begin = atomNamed(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atomNamed(connection, "_NET_STARTUP_INFO");
    bool first = true;
    for (const QByteArray& piece : startupRemoveMessage(startupId)) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 8;
        // The sender's own window, which tells its pieces from another's.
        message.window = id;
        message.type = std::exchange(first, false) ? begin : more;
        std::memcpy(message.data.data8, piece.constData(), static_cast<size_t>(piece.size()));
        xcb_send_event(connection, false, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&message));
    }
    xcb_flush(connection);
#else
    Q_UNUSED(window);
    Q_UNUSED(startupId);
#endif
}

} // namespace sd
