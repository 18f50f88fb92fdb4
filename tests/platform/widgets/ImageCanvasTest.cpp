/*
 * Draws into small QImages through ImageCanvas and reads the pixels back, covering clipping, a
 * null image, the decoding of colours and the share of device pixels that a canvas pixel gets at
 * several ratios. The fixture collects Qt's warnings in a global list while a test runs and checks
 * that list in teardown, so a test can fail there even if its own expectations hold. The canvas
 * gets its system colours from a callback that reads the fixture's members, which lets a test
 * change a colour between two drawing calls.
 */
#include "platform/widgets/ImageCanvas.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace sd {
namespace {

// Global because Qt takes a plain function as message handler, which cannot carry a pointer to the
// fixture.
QStringList g_warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Warnings, critical and fatal messages are kept. Nothing is passed on to the previous
    // handler, so they show up only in the teardown's failure text.
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

// Qt warns, rather than failing, when a pixel outside an image is set; any
// warning fails the test.
class ImageCanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_warnings.clear();
        // The handler replaced here is kept, so that teardown can put it back and later tests do
        // not stack handlers.
        m_previousHandler = qInstallMessageHandler(recordWarnings);
    }
    void TearDown() override
    {
        qInstallMessageHandler(m_previousHandler);
        EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(u'\n').toStdString();
    }

    static QImage blankImage(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels; without the fill, comparing with white would mean
        // nothing.
        image.fill(Qt::white);
        return image;
    }

    // Whole colours are compared, alpha included, so a pixel of a nearly equal shade does not
    // count.
    static int countPixels(const QImage& image, const QColor& color)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == color;
        }
        return count;
    }

    QColor m_background = QColor(0xC0, 0xC0, 0xC0);
    QColor m_text = QColor(0x20, 0x30, 0x40);
    // The callable reads the members when it is called, not when it is made, and captures this, so
    // it must not be used after the fixture is gone. Each role other than WindowText yields
    // m_background.
    ImageCanvas::SystemColors background()
    {
        return [this](QPalette::ColorRole role) {
            return role == QPalette::WindowText ? m_text : m_background;
        };
    }

private:
    QtMessageHandler m_previousHandler = nullptr;
};

TEST_F(ImageCanvasTest, DropsWhatFallsOutsideTheImage)
{
    constexpr int Width = 10;
    constexpr int Height = 8;
    constexpr int Stride = Width + 3; // pixels, with a right margin that is not image
    constexpr int GuardRows = 2;
    constexpr std::uint32_t Guard = 0x5A5A5A5A;
    // 13 pixels by 12 rows, all guard values at first. The image starts at element 26, after two
    // guard rows, and the three spare elements at the end of each row are guards too.
    std::vector<std::uint32_t> buffer(static_cast<std::size_t>(Stride) * (Height + 2 * GuardRows),
                                      Guard);
    // QImage works directly on this buffer, which must therefore outlive it. The stride is given
    // in bytes: 13 * 4 = 52.
    QImage image(reinterpret_cast<uchar*>(buffer.data() + Stride * GuardRows), Width, Height,
                 Stride * 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    ImageCanvas canvas(image, background());

    // The diagonal enters at (0, 0) and leaves after (7, 7), and the second line crosses the whole
    // of row 3. The third runs down column 12, which is in the right margin, so unclipped drawing
    // would overwrite guards.
    canvas.setPenColor(BlackColor);
    canvas.moveTo(-5, -5);
    canvas.lineTo(20, 20);
    canvas.moveTo(-4, 3);
    canvas.lineTo(30, 3);
    canvas.moveTo(12, -3);
    canvas.lineTo(12, 30);
    // The near points would each hit a guard if written: (-1, 0) is the last margin element of the
    // row above. The two far ones lie beyond the whole buffer, where no guard could record them.
    for (auto [x, y] : {std::pair{-1, 0},
                        {0, -1},
                        {Width, 0},
                        {0, Height},
                        {Width, Height},
                        {-1000000, 5},
                        {5, 1000000}})
        canvas.setPixel(x, y, BlackColor);

    // constBits() is needed here, since bits() may itself detach the image and make the copy being
    // tested for.
    ASSERT_EQ(image.constBits(), reinterpret_cast<const uchar*>(buffer.data() + Stride * GuardRows))
        << "the image was copied, so the guard proves nothing";
    for (int row = 0; row < Height + 2 * GuardRows; ++row) {
        for (int column = 0; column < Stride; ++column) {
            // Rows count from the start of the buffer, so the image is rows 2 to 9 and columns 0
            // to 9.
            const bool inImage = row >= GuardRows && row < GuardRows + Height && column < Width;
            if (!inImage) {
                EXPECT_EQ(buffer[static_cast<std::size_t>(row) * Stride + column], Guard)
                    << "row " << row - GuardRows << " column " << column;
            }
        }
    }
    // The parts of the lines inside are drawn all the same.
    for (int i = 0; i < Height; ++i)
        EXPECT_EQ(image.pixelColor(i, i), QColor(Qt::black)) << i;
    for (int x = 0; x < Width; ++x)
        EXPECT_EQ(image.pixelColor(x, 3), QColor(Qt::black)) << x;
}

// The warning check in teardown carries much of this test, as Qt would complain about a pixel set
// in a null image.
TEST_F(ImageCanvasTest, DrawsNothingIntoANullImage)
{
    QImage image;
    ImageCanvas canvas(image, background());
    canvas.moveTo(0, 0);
    canvas.lineTo(5, 5);
    canvas.setPixel(0, 0, WindowColor);
    EXPECT_TRUE(image.isNull());
}

// The pen is set while the background is grey, yet the line has to come out blue: the pen keeps
// the system colour's code, and the callback is asked only when something is drawn.
TEST_F(ImageCanvasTest, ButtonFaceIsTheBackgroundAtTheTimeOfDrawing)
{
    QImage image = blankImage(10, 10);
    ImageCanvas canvas(image, background());

    canvas.setPenColor(WindowColor);
    m_background = QColor(Qt::blue);
    canvas.moveTo(0, 0);
    canvas.lineTo(3, 0);
    m_background = QColor(Qt::green);
    canvas.setPixel(5, 5, WindowColor);

    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(2, 0), QColor(Qt::blue));
    // A line leaves out its end point, so lineTo(3, 0) colours x = 0 to 2.
    EXPECT_EQ(image.pixelColor(3, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::green));
}

TEST_F(ImageCanvasTest, ColoursAreInWindowsByteOrder)
{
    // Three different components, so that a swap of red and blue would show.
    m_background = QColor(0x12, 0x34, 0x56);
    const struct
    {
        Color color;
        QColor expected;
    } cases[] = {
        {BlackColor, QColor(0, 0, 0)},
        {0x000000FF, QColor(255, 0, 0)},
        {0x0000FF00, QColor(0, 255, 0)},
        {0x00FF0000, QColor(0, 0, 255)},
        {0x00123456, QColor(0x56, 0x34, 0x12)},
        // Index 15 without the system-colour bit is an ordinary dark red.
        {0x0000000F, QColor(15, 0, 0)},
        {WindowColor, m_background},
        {0xFF00000F, m_background},
        {WindowTextColor, m_text},
        // Index 8 without the system-colour bit is an ordinary dark red.
        {0x00000008, QColor(8, 0, 0)},
    };
    for (const auto& c : cases) {
        QImage image = blankImage(2, 2);
        ImageCanvas canvas(image, background());
        canvas.setPixel(1, 1, c.color);
        EXPECT_EQ(image.pixelColor(1, 1), c.expected) << std::hex << c.color;
    }
}

// Canvas pixel (x, y) covers the device pixels floor(x * ratio) to
// floor((x + 1) * ratio) - 1 in each direction: at fractional ratios the blocks
// differ in size, and they tile the image without gaps or overlaps.
TEST_F(ImageCanvasTest, OneCanvasPixelCoversItsShareOfDevicePixels)
{
    // At 1.25, canvas pixel (3, 2) starts at floor(3.75) = 3 and ends before floor(5) = 5, so it
    // is two wide; downwards it runs from floor(2.5) = 2 to before floor(3.75) = 3, so it is one
    // high.
    const struct
    {
        qreal ratio;
        QRect block;    // the device pixels of canvas pixel (3, 2)
        int rowOfEight; // device pixels covered by canvas pixels 0 to 7
    } cases[] = {
        {1.0, {3, 2, 1, 1}, 8},   {1.25, {3, 2, 2, 1}, 10}, {1.5, {4, 3, 2, 1}, 12},
        {1.75, {5, 3, 2, 2}, 14}, {2.0, {6, 4, 2, 2}, 16},  {3.0, {9, 6, 3, 3}, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        QImage image = blankImage(30, 20);
        image.setDevicePixelRatio(c.ratio);
        ImageCanvas canvas(image, background());
        canvas.setPixel(3, 2, BlackColor);
        // With the count equal to the block's area and each pixel of the block black, nothing
        // outside it can be black.
        EXPECT_EQ(countPixels(image, Qt::black), c.block.width() * c.block.height());
        for (int y = c.block.top(); y <= c.block.bottom(); ++y) {
            for (int x = c.block.left(); x <= c.block.right(); ++x)
                EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
        }

        image.fill(Qt::white);
        // Neighbours get different colours, so a block that is shifted or overlaps the next one
        // shows at its boundary.
        for (int x = 0; x < 8; ++x)
            canvas.setPixel(x, 0, x % 2 == 0 ? BlackColor : WindowTextColor);
        int covered = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, 0);
            covered += pixel != QColor(Qt::white);
            if (x < c.rowOfEight) {
                // The canvas pixel n with floor(n * ratio) <= x < floor((n + 1) * ratio).
                const int n = static_cast<int>(std::ceil((x + 1) / c.ratio)) - 1;
                // At ratio 1.5, device pixel 3 gives ceil(4 / 1.5) - 1 = 2, an even canvas pixel
                // and so black.
                EXPECT_EQ(pixel, n % 2 == 0 ? QColor(Qt::black) : m_text) << "device pixel " << x;
            }
        }
        EXPECT_EQ(covered, c.rowOfEight);
    }
}

TEST_F(ImageCanvasTest, LinesAndClippingWorkInCanvasPixelsAtRatioTwo)
{
    QImage image = blankImage(20, 16);
    image.setDevicePixelRatio(2.0);
    ImageCanvas canvas(image, background());

    canvas.setPenColor(BlackColor);
    canvas.moveTo(0, 0);
    canvas.lineTo(4, 0);
    canvas.setPixel(9, 7, BlackColor);  // the last canvas pixel
    canvas.setPixel(10, 7, BlackColor); // one beyond
    canvas.setPixel(9, 8, BlackColor);

    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(image.pixelColor(x, 0), QColor(Qt::black)) << x;
        EXPECT_EQ(image.pixelColor(x, 1), QColor(Qt::black)) << x;
    }
    EXPECT_EQ(image.pixelColor(8, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(18, 14), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(19, 15), QColor(Qt::black));
    // Sixteen for the line, four canvas pixels of 2 by 2, and four for the corner. The exact total
    // also shows that the two points beyond the edge left no mark.
    EXPECT_EQ(countPixels(image, Qt::black), 16 + 4);
}

} // namespace
} // namespace sd
