// A clock that stands still until the test moves it.
#pragma once

#include "platform/widgets/DateServices.h"

namespace sd::test {

class FakeTime final : public TimeSource
{
public:
    explicit FakeTime(std::int64_t utcMs = 0) : m_ms(utcMs) {}
    std::int64_t nowMs() const override { return m_ms; }
    void set(std::int64_t utcMs) { m_ms = utcMs; }
    void advance(std::int64_t ms) { m_ms += ms; }

private:
    std::int64_t m_ms;
};

} // namespace sd::test
