// The dial at the screen scale the test runs under (QT_SCALE_FACTOR): each
// logical pixel of the dial covers exactly its share of the device pixels.
#include "platform/widgets/ImageCanvas.h"
#include "support/DialArea.h"
#include "support/DialFace.h"
#include "support/DialFacts.h"
#include "support/WindowFixture.h"

#include <QImage>
#include <QPixmap>
#include <cmath>

namespace sd::test {
namespace {

int deviceStart(int logical, double ratio)
{
    return static_cast<int>(std::floor(logical * ratio));
}

// The device pixels of the logical rectangle.
QRect deviceRect(const QRect& logical, double ratio)
{
    return QRect(QPoint(deviceStart(logical.left(), ratio), deviceStart(logical.top(), ratio)),
                 QPoint(deviceStart(logical.right() + 1, ratio) - 1,
                        deviceStart(logical.bottom() + 1, ratio) - 1));
}

TEST_F(WindowTest, TheDialCoversItsOwnDevicePixelsAtTheScreensScale)
{
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    ASSERT_TRUE(show());
    ASSERT_DOUBLE_EQ(window->devicePixelRatio(), ratio);
    setShutdown(localValue(2026, 12, 15, 11, 0, 17));
    goButton()->click();
    analogBox()->click();

    // The face, drawn logical pixel by logical pixel on a scale-1 image.
    QImage blank(MainWindow::DesignClientSize, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QImage logical = withFace(blank);

    const QImage shown = window->grab().toImage();
    ASSERT_EQ(shown.size(), window->surface().size());
    const QColor background = window->palette().color(QPalette::Window);
    for (const QImage& device : {window->surface(), shown}) {
        for (int y = 0; y < logical.height(); ++y) {
            for (int x = 0; x < logical.width(); ++x) {
                const bool face = logical.pixelColor(x, y) == QColor(Qt::black);
                const QRect block = deviceRect(QRect(x, y, 1, 1), ratio);
                if (!face && !DialArea.contains(x, y))
                    continue;
                const QColor expected = face ? QColor(Qt::black) : background;
                for (int py = block.top(); py <= block.bottom(); ++py) {
                    for (int px = block.left(); px <= block.right(); ++px) {
                        ASSERT_EQ(device.pixelColor(px, py), expected)
                            << "pixel " << x << "," << y << " at " << px << "," << py;
                    }
                }
            }
        }
    }
    // Nothing of the dial lands anywhere else on the surface.
    const QRect box = deviceRect(DialArea, ratio);
    const QImage& surface = window->surface();
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (!box.contains(x, y)) {
                ASSERT_EQ(surface.pixelColor(x, y), background) << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace sd::test
