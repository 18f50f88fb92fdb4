/*
 * Paints canvas pixels as blocks of device pixels in an image held by reference, which must
 * outlive the canvas. plot scales a pixel's edges by the image's device pixel ratio, clips them to
 * the image and fills the rest with the colour from colorOf. Ratio and size are read on each call,
 * so they may change between draws.
 */
#include "ImageCanvas.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace sd {

namespace {

constexpr Color SystemColorFlag = 0x80000000;
constexpr Color SystemColorIndex = 0xFF;

// The top bit marks a system colour and the low byte says which; the bits between are ignored.
bool isSystemColor(Color color, Color which)
{
    return (color & SystemColorFlag) != 0 && (color & SystemColorIndex) == (which & 0xFF);
}

// The first device pixel of canvas pixel n. Whole device pixels are counted in
// 64 bits: a canvas pixel far outside the image is dropped, not wrapped into it.
std::int64_t deviceStart(std::int64_t n, double ratio)
{
    return static_cast<std::int64_t>(std::floor(static_cast<double>(n) * ratio));
}

} // namespace

ImageCanvas::ImageCanvas(QImage& image, SystemColors systemColors)
    : m_image(image), m_systemColors(std::move(systemColors))
{
}

QColor ImageCanvas::colorOf(Color color) const
{
    if (isSystemColor(color, WindowColor))
        return m_systemColors(QPalette::Window);
    if (isSystemColor(color, WindowTextColor))
        return m_systemColors(QPalette::WindowText);
    // Windows order: 0x00BBGGRR.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

void ImageCanvas::plot(int x, int y, Color color)
{
    const double ratio = m_image.devicePixelRatio() > 0 ? m_image.devicePixelRatio() : 1.0;
    const std::int64_t left = std::max<std::int64_t>(deviceStart(x, ratio), 0);
    const std::int64_t top = std::max<std::int64_t>(deviceStart(y, ratio), 0);
    // The end is the next pixel's start, so neighbours neither overlap nor leave gaps: at ratio
    // 1.5, pixel 0 covers column 0 and pixel 1 columns 1 and 2. The 64-bit one keeps x + 1 from
    // overflowing.
    const std::int64_t right =
        std::min<std::int64_t>(deviceStart(x + std::int64_t{1}, ratio), m_image.width());
    const std::int64_t bottom =
        std::min<std::int64_t>(deviceStart(y + std::int64_t{1}, ratio), m_image.height());
    if (left >= right || top >= bottom)
        return;

    const QColor rgb = colorOf(color);
    for (std::int64_t py = top; py < bottom; ++py) {
        for (std::int64_t px = left; px < right; ++px)
            m_image.setPixelColor(static_cast<int>(px), static_cast<int>(py), rgb);
    }
}

} // namespace sd
