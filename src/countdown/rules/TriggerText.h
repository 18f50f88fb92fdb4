// A trigger's values as the command line reads them, as the state line
// writes them, and as they travel to the running window; without Qt.
#pragma once

#include "countdown/rules/CommandTime.h"
#include "countdown/rules/TriggerRules.h"
#include "platform/core/PowerAction.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sd {

// A received rate: a number with a unit of B, K (KiB) or M (MiB), in any
// case, with or without "iB", "B" and "/s": "10KiB/s", "512B", "1.5M".
// Bytes a second; nullopt where the text is no rate.
std::optional<std::uint64_t> readRate(std::string_view text);

// A span as the state line writes it: "30m", "1h30m", "1m30s".
std::string spanText(std::chrono::milliseconds span);
// A rate as the state line writes it: "512 B/s", "10 KiB/s", "1.5 MiB/s".
std::string rateText(std::uint64_t bytesPerSecond);

// The state line while the countdown waits for a trigger, with how far it
// has got where that makes sense:
//   "waiting: shuts down when idle for 30m, idle for 0:12:05"
//   "waiting: shuts down when the network is below 10 KiB/s for 10m, quiet for 0:04:00"
//   "waiting: shuts down when process 4321 ends", "... when firefox ends"
//   "waiting: shuts down when idle for 30m, the idle time cannot be read"
//   where there is no progress to read.
// English in every language, as the other state lines.
constexpr const char* WaitingState = "waiting";
std::string waitingLine(PowerAction action, const Trigger& trigger,
                        std::optional<std::chrono::milliseconds> progress);

// A trigger and the action as they go to the running window:
// "poweroff idle 1800", "reboot quiet 600 10240", "lock exits 4321",
// "poweroff named Some Program" (the name last, spaces and all); spans in
// seconds.
std::string triggerRequest(const Trigger& trigger, PowerAction action);
std::optional<std::pair<Trigger, PowerAction>> readTriggerRequest(std::string_view text);

} // namespace sd
