#include "ImageCanvas.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace sd {

namespace {

constexpr TColor SystemColorFlag = 0x80000000;
constexpr TColor SystemColorIndex = 0xFF;

bool isButtonFace(TColor color)
{
    return (color & SystemColorFlag) != 0 && (color & SystemColorIndex) == (clBtnFace & 0xFF);
}

} // namespace

ImageCanvas::ImageCanvas(QImage& image, std::function<QColor()> background)
    : m_image(image), m_background(std::move(background))
{
}

QColor ImageCanvas::colorOf(TColor color) const
{
    if (isButtonFace(color))
        return m_background();
    // Windows order: 0x00BBGGRR.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

void ImageCanvas::Plot(int x, int y, TColor color)
{
    const std::int64_t scale = std::max(1, qRound(m_image.devicePixelRatio()));
    const std::int64_t left = x * scale;
    const std::int64_t top = y * scale;
    const std::int64_t right = std::min<std::int64_t>(left + scale, m_image.width());
    const std::int64_t bottom = std::min<std::int64_t>(top + scale, m_image.height());
    if (left >= right || top >= bottom)
        return;

    const QColor rgb = colorOf(color);
    for (std::int64_t py = std::max<std::int64_t>(top, 0); py < bottom; ++py) {
        for (std::int64_t px = std::max<std::int64_t>(left, 0); px < right; ++px)
            m_image.setPixelColor(static_cast<int>(px), static_cast<int>(py), rgb);
    }
}

} // namespace sd
