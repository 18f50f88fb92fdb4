/*
 * Until the end is reported, each look lists the processes afresh and times the gap since the
 * first empty listing; a process found clears it.
 */
#include "platform/watch/NamedProgramEnd.h"

#include <utility>

namespace sd {

NamedProgramEnd::NamedProgramEnd(QString name, Lister lister)
    : m_name(std::move(name)), m_lister(std::move(lister))
{
}

bool NamedProgramEnd::look(UtcTime now)
{
    if (m_ended)
        return false;
    if (!m_lister(m_name).isEmpty()) {
        m_noneSince.reset();
        return false;
    }
    if (!m_noneSince)
        m_noneSince = now;
    // First found empty at 12:00:00, it ends with a look at 12:00:10.
    m_ended = now - *m_noneSince >= Grace;
    return m_ended;
}

} // namespace sd
