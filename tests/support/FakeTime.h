// A clock that stands still until the test moves it, in a time zone of the
// test's choosing rather than the machine's.
#pragma once

#include "platform/clock/DateServices.h"

#include <QDateTime>
#include <QTimeZone>

namespace sd::test {

class FakeTime final : public TimeSource
{
public:
    // Central European time: summer time begins on 29 March 2026 and ends on
    // 25 October 2026, the changes the tests step across.
    explicit FakeTime(QTimeZone zone = QTimeZone(QByteArrayLiteral("Europe/Berlin")))
        : m_zone(std::move(zone))
    {
    }

    UtcTime now() const override { return m_now; }
    std::chrono::seconds utcOffsetAt(UtcTime instant) const override
    {
        const auto ms = instant.time_since_epoch().count();
        return std::chrono::seconds(
            m_zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC)));
    }

    void set(UtcTime instant) { m_now = instant; }
    // The system's zone changes under the running program.
    void setZone(QTimeZone zone) { m_zone = std::move(zone); }
    void advance(std::chrono::milliseconds span) { m_now += span; }

private:
    QTimeZone m_zone;
    UtcTime m_now;
};

} // namespace sd::test
