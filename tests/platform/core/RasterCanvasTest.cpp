/*
 * Checks which pixels the canvas sets for lines and single points, and in which colour. PlotLog
 * stands in for a drawing surface and records the plot calls in order, so the tests can look at
 * the sequence as well as the set of pixels. A line includes its start and leaves out its end,
 * which lets joined lines share a corner without setting it twice. The parameterised tests run
 * over lines in all directions, the others cover the pen's position and colour.
 */
#include "platform/core/RasterCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

namespace sd {
namespace {

using Pixel = std::pair<int, int>;

struct Plotted
{
    int x;
    int y;
    Color color;
    friend bool operator==(const Plotted&, const Plotted&) = default;
};

// Keeps every call, repeats included, where a real surface would show just the last colour of a
// pixel.
class PlotLog : public RasterCanvas
{
public:
    std::vector<Plotted> plotted;

    std::vector<Pixel> pixels() const
    {
        std::vector<Pixel> result;
        for (const Plotted& p : plotted)
            result.emplace_back(p.x, p.y);
        return result;
    }

protected:
    // Nothing is clipped here: negative coordinates are logged as they come.
    void plot(int x, int y, Color color) override { plotted.push_back({x, y, color}); }
};

constexpr Color Ink = 0x00000001;
constexpr Color Eraser = 0x00000002;

// Draws on a fresh canvas each time, so no pen position or colour carries over from one call to
// the next.
std::vector<Pixel> line(Pixel from, Pixel to)
{
    PlotLog canvas;
    canvas.moveTo(from.first, from.second);
    canvas.setPenColor(Ink);
    canvas.lineTo(to.first, to.second);
    return canvas.pixels();
}

struct LineCase
{
    Pixel from;
    Pixel to;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << '(' << c.from.first << ", " << c.from.second << ") to (" << c.to.first << ", "
        << c.to.second << ')';
}

class RasterLineTest : public ::testing::TestWithParam<LineCase>
{
};

// The line is a chain of 8-neighbours from the start up to the neighbour of
// the end, one pixel per step along the longer axis, each within half a pixel
// of the ideal line.
TEST_P(RasterLineTest, SetsOneChainFromTheStartUpToButNotIncludingTheEnd)
{
    const auto [from, to] = GetParam();
    const std::vector<Pixel> pixels = line(from, to);
    const int dx = to.first - from.first;
    const int dy = to.second - from.second;

    // From (50, 150) to (63, 156) the steps are 13 and 6, so 13 pixels are due. This is an ASSERT
    // because front() below needs at least one pixel; a line with equal ends has none and is
    // tested apart from this suite.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy))));
    EXPECT_EQ(pixels.front(), from);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), to), 0);
    Pixel previous = pixels.front();
    // Goes one past the last pixel and puts the end point there, so the last pixel must also touch
    // the end that is left out.
    for (std::size_t i = 1; i <= pixels.size(); ++i) {
        const Pixel next = i < pixels.size() ? pixels[i] : to;
        EXPECT_LE(std::abs(next.first - previous.first), 1);
        EXPECT_LE(std::abs(next.second - previous.second), 1);
        EXPECT_NE(next, previous);
        previous = next;
    }
    for (const Pixel& p : pixels) {
        // Distance from the ideal line along the shorter axis.
        const double cross = std::abs(static_cast<double>(p.first - from.first) * dy -
                                      static_cast<double>(p.second - from.second) * dx);
        // Dividing by the longer axis turns the cross product into the offset along the shorter
        // one. Towards (63, 156) the pixel (51, 150) is off by 6/13, about 0.46, and passes; (51,
        // 151) would be off by 7/13, about 0.54, and fail.
        EXPECT_LE(cross / std::max(std::abs(dx), std::abs(dy)), 0.5) << p.first << ", " << p.second;
    }
}

TEST_P(RasterLineTest, SameEndsGiveTheSamePixelsAndTheEraseLineCoversTheDrawLine)
{
    const auto [from, to] = GetParam();
    EXPECT_EQ(line(from, to), line(from, to));

    // Plays the log back as a surface would, a later colour replacing an earlier one. Equal sizes
    // show that the two lines together touched no pixel outside the drawn one, and the colour
    // check that none kept its ink. A pixel missing from the map would read as 0, which is not
    // Eraser, and fail too.
    std::map<Pixel, Color> surface;
    PlotLog canvas;
    canvas.moveTo(from.first, from.second);
    canvas.setPenColor(Ink);
    canvas.lineTo(to.first, to.second);
    canvas.moveTo(from.first, from.second);
    canvas.setPenColor(Eraser);
    canvas.lineTo(to.first, to.second);
    for (const Plotted& p : canvas.plotted)
        surface[{p.x, p.y}] = p.color;

    const std::vector<Pixel> drawn = line(from, to);
    EXPECT_EQ(surface.size(), drawn.size());
    for (const Pixel& p : drawn)
        EXPECT_EQ(surface[p], Eraser) << p.first << ", " << p.second;
}

INSTANTIATE_TEST_SUITE_P(AllOctants, RasterLineTest,
                         ::testing::Values(
                             // Axes and diagonals.
                             LineCase{{50, 150}, {65, 150}}, LineCase{{50, 150}, {35, 150}},
                             LineCase{{50, 150}, {50, 135}}, LineCase{{50, 150}, {50, 165}},
                             LineCase{{0, 0}, {7, 7}}, LineCase{{0, 0}, {-7, 7}},
                             LineCase{{0, 0}, {7, -7}}, LineCase{{0, 0}, {-7, -7}},
                             // One shallow or steep line in each of the eight octants.
                             LineCase{{50, 150}, {63, 156}}, LineCase{{50, 150}, {56, 163}},
                             LineCase{{50, 150}, {44, 163}}, LineCase{{50, 150}, {37, 156}},
                             LineCase{{50, 150}, {37, 144}}, LineCase{{50, 150}, {44, 137}},
                             LineCase{{50, 150}, {57, 137}}, LineCase{{50, 150}, {63, 144}},
                             // A single step, and lines that leave a surface at its origin.
                             LineCase{{3, 4}, {4, 5}}, LineCase{{2, 1}, {-5, -3}},
                             LineCase{{-10, 20}, {10, -20}}));

TEST(RasterCanvas, LineBetweenEqualEndsSetsNothing)
{
    PlotLog canvas;
    canvas.moveTo(5, 5);
    canvas.lineTo(5, 5);
    EXPECT_TRUE(canvas.plotted.empty());
}

TEST(RasterCanvas, LineStartsAtTheEndOfThePreviousOneInThePenColour)
{
    PlotLog canvas;
    canvas.moveTo(0, 0);
    canvas.setPenColor(Ink);
    canvas.lineTo(3, 0);
    canvas.setPenColor(Eraser);
    canvas.lineTo(3, 2);
    // The corner (3, 0) appears once, in the second line's colour, because the first line stopped
    // at (2, 0).
    EXPECT_EQ(canvas.plotted,
              (std::vector<Plotted>{
                  {0, 0, Ink}, {1, 0, Ink}, {2, 0, Ink}, {3, 0, Eraser}, {3, 1, Eraser}}));
}

TEST(RasterCanvas, SetPixelSetsOnePixelInItsOwnColourAndLeavesThePenAlone)
{
    PlotLog canvas;
    canvas.setPenColor(Ink);
    canvas.moveTo(0, 0);
    // Neither the pen's position nor its colour changes: the line after it still starts at (0, 0)
    // in Ink.
    canvas.setPixel(-3, 7, Eraser);
    canvas.lineTo(1, 0);
    EXPECT_EQ(canvas.plotted, (std::vector<Plotted>{{-3, 7, Eraser}, {0, 0, Ink}}));
}

} // namespace
} // namespace sd
