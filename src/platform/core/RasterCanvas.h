// A canvas that turns lines into single pixels itself, so that a line and the
// line that later erases it always cover the same pixels on any surface.
#pragma once

#include "platform/core/Canvas.h"

namespace sd {

class RasterCanvas : public Canvas
{
public:
    void moveTo(int x, int y) override;
    void setPenColor(Color color) override;
    // Bresenham's line from the current position up to, not including, (x, y).
    void lineTo(int x, int y) override;
    void setPixel(int x, int y, Color color) override;

protected:
    // Sets one pixel; may be called for pixels outside the surface.
    virtual void plot(int x, int y, Color color) = 0;

private:
    int m_x = 0;
    int m_y = 0;
    Color m_penColor = BlackColor;
};

} // namespace sd
