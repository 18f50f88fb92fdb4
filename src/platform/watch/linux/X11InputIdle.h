// The X server's own count of the time without input (the MIT-SCREEN-SAVER
// extension). A program that calls XResetScreenSaver, as some media players
// do to keep the screen on, counts as input there.
#pragma once

#include "platform/watch/InputIdle.h"

#include <QByteArray>
#include <memory>

typedef struct _XDisplay Display;

namespace sd {

class X11InputIdle final : public InputIdle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(X11InputIdle)
public:
    // On a display the program already has (Qt's), or null where the server
    // lacks the extension.
    static std::unique_ptr<X11InputIdle> onDisplay(Display* display);
    // On a connection of its own to the display of that name.
    static std::unique_ptr<X11InputIdle> open(const QByteArray& displayName);
    ~X11InputIdle() override;

    bool isAvailable() const override { return true; }
    QString unavailableReason() const override { return QString(); }
    std::optional<std::chrono::milliseconds> idleTime() const override { return m_idleTime; }
    void refresh() override;

private:
    X11InputIdle(Display* display, bool ownsDisplay);

    Display* m_display;
    bool m_ownsDisplay;
    std::optional<std::chrono::milliseconds> m_idleTime;
};

} // namespace sd
