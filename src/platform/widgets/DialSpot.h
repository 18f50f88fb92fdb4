// Where the dial is drawn on the window, for assistive technology: the dial
// itself is pixels on the window's surface, which a screen reader cannot read.
#pragma once

#include <QWidget>

namespace sd {

class DialSpot final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialSpot)
public:
    explicit DialSpot(QWidget* parent);

    // remaining is the time left as the window writes it, "hh:nn:ss".
    void setTimeLeft(const QString& remaining);
};

} // namespace sd
