// The dial's face as a fresh dial at the window's setting draws it, in black
// on top of an image: what a window's surface should show of it.
#pragma once

#include "countdown/rules/StoredLayout.h"
#include "dial/Dial.h"
#include "platform/widgets/ImageCanvas.h"

#include <QImage>

namespace sd::test {

inline QImage withFace(QImage image)
{
    const Dial dial(StoredLayout::DialRadius, StoredLayout::DialCenterX, StoredLayout::DialCenterY);
    ImageCanvas canvas(image, [](QPalette::ColorRole role) {
        return role == QPalette::WindowText ? QColor(Qt::black) : QColor(Qt::white);
    });
    dial.drawFace(WindowTextColor, canvas);
    return image;
}

} // namespace sd::test
