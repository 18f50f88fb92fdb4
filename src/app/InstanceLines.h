// The lines of the one-instance channel as each side writes and reads them
// (SingleInstance.h gives their form): a later start's request, and the
// running window's answer.
#pragma once

#include "SingleInstance.h"

#include <QByteArray>
#include <chrono>
#include <optional>

namespace sd {

// The request for a later start that waits for its answer until deadline;
// nullopt for one that cannot travel as one line.
std::optional<QByteArray> requestLine(const SingleInstance::Request& request,
                                      std::chrono::steady_clock::time_point deadline);
// The request in line, without its line end; nullopt for a line that names
// no moment, or whose moment has passed.
std::optional<SingleInstance::Request> parsedRequest(const QByteArray& line);

QByteArray answerLine(const SingleInstance::Answer& answer);
// The answer in line, its line end included.
std::optional<SingleInstance::Answer> parsedAnswer(QByteArray line);

} // namespace sd
