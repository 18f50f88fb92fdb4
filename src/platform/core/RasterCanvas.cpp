/*
 * Turns lines into single pixels with integer error stepping and hands each one to plot().
 * moveTo() and lineTo() share the current position, so consecutive lines join up, and the pen
 * colour holds until it is set again.
 */
#include "RasterCanvas.h"

#include <cstdint>
#include <cstdlib>

namespace sd {

void RasterCanvas::moveTo(int x, int y)
{
    m_x = x;
    m_y = y;
}

void RasterCanvas::setPenColor(Color color)
{
    m_penColor = color;
}

void RasterCanvas::lineTo(int x, int y)
{
    // 64-bit so that no pair of int end points can overflow the error terms.
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(x) - m_x);
    const std::int64_t dy = -std::llabs(static_cast<std::int64_t>(y) - m_y);
    const int stepX = m_x < x ? 1 : -1;
    const int stepY = m_y < y ? 1 : -1;
    std::int64_t error = dx + dy;
    int px = m_x;
    int py = m_y;
    while (px != x || py != y) {
        // Plotting before stepping leaves out the end pixel; a line of no length draws nothing.
        plot(px, py, m_penColor);
        // Both tests use the error from before either step, so one pass can move diagonally: (0,0)
        // to (2,1) sets (0,0) and (1,1).
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            px += stepX;
        }
        if (twice <= dx) {
            error += dx;
            py += stepY;
        }
    }
    m_x = x;
    m_y = y;
}

void RasterCanvas::setPixel(int x, int y, Color color)
{
    plot(x, y, color);
}

} // namespace sd
