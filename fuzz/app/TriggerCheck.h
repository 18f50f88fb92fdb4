// The promise of every trigger that a reader accepts: a span in whole seconds,
// a rate above zero, a program by its id or its name.
#pragma once

#include "FuzzCheck.h"
#include "countdown/rules/TriggerRules.h"

#include <chrono>

namespace sd::fuzz {

inline void checkTriggerInRange(const Trigger& trigger)
{
    using namespace std::chrono_literals;
    switch (trigger.kind) {
    case TriggerKind::NetworkQuiet:
        FUZZ_CHECK(trigger.rate > 0);
        [[fallthrough]];
    case TriggerKind::Idle:
        FUZZ_CHECK(trigger.span > 0ms && trigger.span % 1s == 0ms);
        break;
    case TriggerKind::ProgramEnd:
        FUZZ_CHECK((trigger.pid > 0) != !trigger.program.empty());
        break;
    case TriggerKind::Time:
        FUZZ_CHECK(!"a wait for no trigger");
    }
}

} // namespace sd::fuzz
