// A canvas that turns lines into single pixels itself, so that a line and the
// line that later erases it always cover the same pixels on any surface.
#pragma once

#include "platform/core/Canvas.h"

namespace sd {

class RasterCanvas : public TCanvas
{
public:
    void MoveTo(int x, int y) override;
    void SetPenColor(TColor color) override;
    // Bresenham's line from the current position up to, not including, (x, y).
    void LineTo(int x, int y) override;
    void SetPixel(int x, int y, TColor color) override;

protected:
    // Sets one pixel; may be called for pixels outside the surface.
    virtual void Plot(int x, int y, TColor color) = 0;

private:
    int m_x = 0;
    int m_y = 0;
    TColor m_penColor = clBlack;
};

} // namespace sd
