// The dial on the real window: what a user sees on the window's surface.
#include "platform/widgets/ImageCanvas.h"
#include "support/DialArea.h"
#include "support/DialFace.h"
#include "support/DialFacts.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QExposeEvent>
#include <QImage>
#include <QPainter>
#include <QWindow>
#include <functional>
#include <ostream>

namespace sd::test {
namespace {

// Counts and probes black pixels on the window's surface to tell an empty dial, the bare face and
// a face with hands apart. The face appears as soon as the Analog box is ticked or Go is pressed
// with it ticked, the hands only with the next tick, so the order of clicks and ticks decides what
// a test sees. An exact match with the face's known pixel count means no hands, a larger one means
// hands. Probed points lie around a centre at (50, 150).
int blackPixels(const QImage& image, const QRect& area = DialArea)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    return count;
}

bool isBlack(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::black);
}

class DialTest : public WindowTest
{
protected:
    // Armed so that the second tick leaves 01:00:15: hour 1, minute 0, second 15.
    [[nodiscard]] bool armForAnHourAndFifteenSeconds()
    {
        if (!show())
            return false;
        // The clock starts at 10:00:00, so the ticks leave 01:00:16 and then 01:00:15. No tick is
        // made here, so a test can click Analog before or after the first.
        setShutdown(localValue(2026, 12, 15, 11, 0, 17));
        goButton()->click();
        return true;
    }

    void tick() { tickAt(time.now() + 1s); }

    void clickAnalog() { analogBox()->click(); }

    // Shows the surface as it is now; a test that compares it across a step takes a copy of the
    // dial first.
    const QImage& surface() const { return window->surface(); }
};

TEST_F(DialTest, TickingAnalogShowsTheFaceAtOnceAndHidesTheTimeLabel)
{
    ASSERT_TRUE(armForAnHourAndFifteenSeconds());
    EXPECT_EQ(blackPixels(surface()), 0);
    clickAnalog();
    EXPECT_TRUE(timeLeft()->isHidden());
    EXPECT_TRUE(isBlack(surface(), 50, 165));
    EXPECT_TRUE(isBlack(surface(), 50, 164));
    // One pixel beyond the face's right edge at (64, 150), so the face is not drawn too far out.
    EXPECT_FALSE(isBlack(surface(), 65, 150));
    EXPECT_EQ(blackPixels(surface()), DialFacePixels) << "the face alone, no hands yet";
}

TEST_F(DialTest, EachTickDrawsTheHandsAndLeavesTheLabelsAlone)
{
    ASSERT_TRUE(armForAnHourAndFifteenSeconds());
    // Fills the labels while they are still in use, so that there is a text to compare after the
    // dial's tick.
    tick();
    const QString date = dateLeft()->text();
    const QString text = timeLeft()->text();
    clickAnalog();
    tick(); // 01:00:15 left; a new dial draws its first hands for this very value
    EXPECT_TRUE(isBlack(surface(), 58, 150)) << "second hand toward 15 s, to the right";
    EXPECT_TRUE(isBlack(surface(), 50, 140)) << "minute hand toward 0, straight up";
    EXPECT_GT(blackPixels(surface()), DialFacePixels);
    EXPECT_EQ(dateLeft()->text(), date);
    EXPECT_EQ(timeLeft()->text(), text);

    // The hands stay through a repaint the system asks for.
    const QImage shown = window->grab().toImage();
    EXPECT_TRUE(isBlack(shown, 58, 150));
}

TEST_F(DialTest, UntickingOrStopWipesTheDialAndGoBringsTheFaceBack)
{
    ASSERT_TRUE(armForAnHourAndFifteenSeconds());
    clickAnalog();
    tick();
    clickAnalog();
    // Nothing black may remain, neither face nor hands.
    EXPECT_EQ(blackPixels(surface()), 0);
    EXPECT_FALSE(timeLeft()->isHidden());

    clickAnalog();
    tick();
    stopButton()->click();
    EXPECT_EQ(blackPixels(surface()), 0);
    EXPECT_TRUE(analogBox()->isChecked()) << "Stop keeps the tick";

    goButton()->click();
    // An exact count, so the hands from before Stop do not come back with the face.
    EXPECT_EQ(blackPixels(surface()), DialFacePixels)
        << "the face at once, hands with the next tick";
    EXPECT_TRUE(timeLeft()->isHidden());
    tick();
    EXPECT_GT(blackPixels(surface()), DialFacePixels);
}

TEST_F(DialTest, TheDueSecondWithTheDialStillAsksForTheShutdown)
{
    ASSERT_TRUE(show());
    setShutdown(localValue(2026, 12, 15, 10, 0, 2));
    goButton()->click();
    clickAnalog();
    // A single tick, 2 ms after the due second and with none before it, has to draw the first
    // hands and ask for the shutdown as well.
    tickAt(time.now() + 2002ms);
    EXPECT_EQ(shutdown.requests, 1);
    EXPECT_GT(blackPixels(surface()), DialFacePixels) << "hands drawn on the due tick too";
}

TEST_F(DialTest, TheDialStaysPutWhenTheWindowIsResized)
{
    ASSERT_TRUE(armForAnHourAndFifteenSeconds());
    clickAnalog();
    tick();
    // A copy, as later ticks draw on the surface itself.
    const QImage before = surface().copy(DialArea);
    window->resize(MainWindow::DesignClientSize + QSize(80, 90));
    QApplication::processEvents();
    // The surface and the grabbed window are compared separately: the one is what is kept, the
    // other what is painted from it.
    EXPECT_EQ(surface().copy(DialArea), before);
    EXPECT_EQ(window->grab().toImage().copy(DialArea), before);
    tick();
    EXPECT_TRUE(isBlack(surface(), 50, 165));
    EXPECT_TRUE(isBlack(surface(), 50, 140));
}

TEST_F(DialTest, ErasedHandsTakeTheWindowsOwnBackground)
{
    QPalette palette = window->palette();
    // A colour unlike the usual window grey, so an erase in a fixed colour would leave visible
    // traces.
    palette.setColor(QPalette::Window, QColor(10, 120, 200));
    window->setPalette(palette);
    ASSERT_TRUE(armForAnHourAndFifteenSeconds());
    clickAnalog();
    tick();
    tick();
    tick(); // the second hand has moved off 15 s
    for (int y = DialArea.top(); y <= DialArea.bottom(); ++y)
        for (int x = DialArea.left(); x <= DialArea.right(); ++x) {
            // Hands are erased by drawing over them, so by now erased strokes lie in the area and
            // must match the background exactly.
            const QColor c = surface().pixelColor(x, y);
            ASSERT_TRUE(c == QColor(Qt::black) || c == QColor(10, 120, 200)) << x << "," << y;
        }
}

struct SystemRepaint
{
    const char* what;
    std::function<void(MainWindow&)> run;
};

// Gives GoogleTest a readable description, as the function inside cannot be printed.
void PrintTo(const SystemRepaint& repaint, std::ostream* os)
{
    *os << repaint.what;
}

class SystemRepaintTest : public DialTest, public ::testing::WithParamInterface<SystemRepaint>
{
};

// Where the system repaints the window, the face is whole again and the hands
// stay.
TEST_P(SystemRepaintTest, ShowsTheWholeFaceAndKeepsTheHands)
{
    ASSERT_TRUE(armForAnHourAndFifteenSeconds());
    clickAnalog();
    tick(); // 01:00:16 left
    tick();
    tick(); // the second hand shows 15 s, over the face at (64, 150)
    tick(); // it moves on to 14 s, and its erase line wipes that face pixel
    // Makes sure that there is a gap in the face to mend; otherwise the test would prove nothing.
    ASSERT_FALSE(isBlack(surface(), 64, 150));
    const QImage hands = surface().copy(DialArea);
    // What the repaint should give: the present hands with a whole face drawn over them.
    const QImage expected = withFace(surface()).copy(DialArea);
    ASSERT_NE(hands, expected);

    GetParam().run(*window);
    EXPECT_EQ(surface().copy(DialArea), expected);
    EXPECT_EQ(window->grab().toImage().copy(DialArea), expected);
    EXPECT_TRUE(isBlack(surface(), 64, 150));
}

INSTANTIATE_TEST_SUITE_P(
    ExposeAndResize, SystemRepaintTest,
    ::testing::Values(SystemRepaint{"expose",
                                    [](MainWindow& w) {
                                        QExposeEvent expose(QRegion(QRect(QPoint(0, 0), w.size())));
                                        // Sent straight to the native window, so it is handled
                                        // before the call returns.
                                        QCoreApplication::sendEvent(w.windowHandle(), &expose);
                                    }},
                      SystemRepaint{"shrink to 126 x 150 and back", [](MainWindow& w) {
                                        const QSize full = w.size();
                                        // At a height of 150 the lower part of the dial, which
                                        // reaches down to y = 165, is cut off. The second pass
                                        // brings the full size back.
                                        for (const QSize size : {QSize(126, 150), full}) {
                                            w.resize(size);
                                            // The window system may apply a new size later, so
                                            // each one is awaited before the next is asked for.
                                            ASSERT_TRUE(
                                                QTest::qWaitFor([&] { return w.size() == size; }));
                                            QApplication::processEvents();
                                        }
                                    }}));

TEST_F(DialTest, TheWindowsOwnRepaintsStillWipeTheHands)
{
    ASSERT_TRUE(armForAnHourAndFifteenSeconds());
    clickAnalog();
    // As many ticks as in the repaint test, enough for an erase line to wipe the face pixel at
    // (64, 150).
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_FALSE(isBlack(surface(), 64, 150)) << "a tick is no repaint of the system";
    stopButton()->click();
    goButton()->click();
    // The exact count shows both that the hands are gone and that the wiped face pixel is back.
    EXPECT_EQ(blackPixels(surface()), DialFacePixels) << "the face alone after Stop and Go";
}

} // namespace
} // namespace sd::test
