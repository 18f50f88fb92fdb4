#include "DialSpot.h"

namespace sd {

DialSpot::DialSpot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Dial"));
    setAccessibleName(QStringLiteral("Analog dial"));
    // Draws nothing and takes no input: the window below paints the dial and
    // gets the clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setHidden(true);
}

void DialSpot::setTimeLeft(const QString& remaining)
{
    const QString description = QStringLiteral("Time left: %1").arg(remaining);
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

} // namespace sd
