// The window's canvas: draws the dial into an image that the window owns and
// shows, since Qt lets a widget paint only inside its paint event.
#pragma once

#include "platform/core/RasterCanvas.h"

#include <QColor>
#include <functional>

class QImage;

namespace sd {

class ImageCanvas : public RasterCanvas
{
public:
    // background gives the colour that clBtnFace stands for; it is asked each
    // time such a pixel is drawn, so that it follows the user's palette.
    ImageCanvas(QImage& image, std::function<QColor()> background);

    QColor colorOf(TColor color) const;

protected:
    // One pixel of the canvas covers a block of the image's device pixels when
    // the image has a device pixel ratio above 1; what falls outside is dropped.
    void Plot(int x, int y, TColor color) override;

private:
    QImage& m_image;
    std::function<QColor()> m_background;
};

} // namespace sd
