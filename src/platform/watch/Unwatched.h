// Where the desktop offers nothing to watch: nothing is offered, and the
// program says so rather than wait for what it cannot see.
#pragma once

#include "platform/watch/InputIdle.h"

namespace sd {

class NoInputIdle final : public InputIdle
{
    Q_OBJECT
public:
    using InputIdle::InputIdle;

    bool isAvailable() const override { return false; }
    QString unavailableReason() const override { return notOfferedReason(); }
    // Why waiting for idleness cannot be offered where nothing says how long.
    static QString notOfferedReason();
    std::optional<std::chrono::milliseconds> idleTime() const override { return std::nullopt; }
    void refresh() override {}
};

} // namespace sd
