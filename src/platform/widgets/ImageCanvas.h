// The window's canvas: draws the dial into an image that the window owns and
// shows, since Qt lets a widget paint only inside its paint event.
#pragma once

#include "platform/core/RasterCanvas.h"

#include <QColor>
#include <QPalette>
#include <functional>

class QImage;

namespace sd {

class ImageCanvas : public RasterCanvas
{
public:
    // What a system colour stands for: WindowColor is the window colour and
    // WindowTextColor the text colour of the palette this gives.
    using SystemColors = std::function<QColor(QPalette::ColorRole)>;

    // systemColors is asked each time such a colour is drawn, so that it follows
    // the user's palette.
    ImageCanvas(QImage& image, SystemColors systemColors);

    QColor colorOf(Color color) const;

protected:
    // One pixel of the canvas covers the device pixels from floor(x * ratio) to
    // floor((x + 1) * ratio) - 1 in each direction, for any device pixel ratio,
    // fractional ones included; what falls outside the image is dropped.
    void plot(int x, int y, Color color) override;

private:
    QImage& m_image;
    SystemColors m_systemColors;
};

} // namespace sd
