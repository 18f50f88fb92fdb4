#include "platform/watch/Unwatched.h"

#include <QCoreApplication>

namespace sd {

QString NoInputIdle::notOfferedReason()
{
    //: Why the countdown cannot wait for the computer to be left alone: nothing
    //: on this desktop says how long there has been no key, pointer or touch
    return QCoreApplication::translate("sd::InputIdle",
                                       "This desktop does not say how long it has been idle");
}

bool NoProcessEnd::watch(const QList<qint64>&, QString* why)
{
    if (why)
        *why = m_reason;
    return false;
}

} // namespace sd
