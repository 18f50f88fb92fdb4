#include "DialSpot.h"

namespace sd {

DialSpot::DialSpot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Dial"));
    //: Accessible name of the clock face that shows the time left (read by screen readers)
    setAccessibleName(tr("Analog dial"));
    // Draws nothing and takes no input: the window below paints the dial and
    // gets the clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setHidden(true);
}

void DialSpot::setTimeLeft(const QString& remaining)
{
    //: Read by screen readers for the clock face; %1 is the time left, as 01:20:05
    const QString description = tr("Time left: %1").arg(remaining);
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

} // namespace sd
