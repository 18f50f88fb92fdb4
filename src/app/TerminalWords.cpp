/*
 * Builds the whole line first, in the locale's encoding, then writes it to standard error and
 * flushes.
 */
#include "TerminalWords.h"

#include <cstdio>

namespace sd {

void sayToTerminal(const QString& words)
{
    const QByteArray line = (QStringLiteral("shutdown-timer: ") + words + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace sd
