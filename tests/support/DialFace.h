// The dial's face as a fresh dial at the window's setting draws it, in black
// on top of an image: what a window's surface should show of it.
#pragma once

#include "countdown/rules/StoredLayout.h"
#include "dial/ClassCircle.h"
#include "platform/widgets/ImageCanvas.h"

#include <QImage>

namespace sd::test {

inline QImage withFace(QImage image)
{
    TClockCircle dial;
    dial.Radius = StoredLayout::DialRadius;
    dial.CenterX = StoredLayout::DialCenterX;
    dial.CenterY = StoredLayout::DialCenterY;
    ImageCanvas canvas(image, [](QPalette::ColorRole role) {
        return role == QPalette::WindowText ? QColor(Qt::black) : QColor(Qt::white);
    });
    dial.DrawFace(clWindowText, canvas);
    return image;
}

} // namespace sd::test
