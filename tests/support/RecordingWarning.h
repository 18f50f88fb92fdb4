// A warning that records what it is told to show, and whose person chooses
// "10 more minutes" when the test says so.
#pragma once

#include "platform/request/ShutdownWarning.h"

#include <vector>

namespace sd::test {

class RecordingWarning final : public ShutdownWarning
{
public:
    void warn(const WarningNotice& notice) override { notices.push_back(notice); }
    void withdraw() override { ++withdrawals; }

    void chooseLater() { emit laterChosen(); }

    std::vector<WarningNotice> notices;
    int withdrawals = 0;
};

} // namespace sd::test
