// The time since the last input of the session, as Windows keeps it.
#include "platform/core/TickCount.h"
#include "platform/watch/InputIdle.h"

#include <windows.h>

namespace sd {

namespace {

class WindowsInputIdle final : public InputIdle
{
public:
    WindowsInputIdle() { refresh(); }

    bool isAvailable() const override { return true; }
    QString unavailableReason() const override { return QString(); }
    std::optional<std::chrono::milliseconds> idleTime() const override { return m_idleTime; }

    void refresh() override
    {
        LASTINPUTINFO last{};
        last.cbSize = sizeof(last);
        if (!GetLastInputInfo(&last))
            return;
        // Read after the last input's tick, so that the one never passes the other.
        m_idleTime = ticksBetween(last.dwTime, GetTickCount());
    }

private:
    std::optional<std::chrono::milliseconds> m_idleTime;
};

} // namespace

std::unique_ptr<InputIdle> createSystemInputIdle()
{
    return std::make_unique<WindowsInputIdle>();
}

} // namespace sd
