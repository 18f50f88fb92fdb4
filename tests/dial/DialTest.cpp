/*
 * Exercises a Dial through the canvas calls it produces, without reading its inner state.
 * RecordingCanvas logs each call and then lets RasterCanvas draw, which fills a map of final pixel
 * colours. A test either compares the log or the line end points taken from it, or inspects the
 * map when overlapping lines matter. Since a hand shows the point computed on its previous call,
 * tests that need a hand's own value start with a new dial, and those about sequences reuse one
 * and empty the log between steps.
 */
#include "dial/Dial.h"

#include "platform/core/RasterCanvas.h"
#include "support/DialFacts.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace sd {
namespace {

using Pixel = std::pair<int, int>;

enum class Op
{
    MoveTo,
    PenColor,
    LineTo,
    SetPixel,
};

// The defaults let the helpers below leave out what an operation lacks. Equality looks at every
// field, so a stray colour on a move would count as a difference.
struct Call
{
    Op op;
    int x = 0;
    int y = 0;
    Color color = 0;
    friend bool operator==(const Call&, const Call&) = default;
};

// Must stay beside Call in this namespace, where GoogleTest's lookup finds it when it prints a
// mismatch.
void PrintTo(const Call& call, std::ostream* os)
{
    // The position in this table is the enumerator's value. A new Op needs its name at the same
    // place, or the index runs past the end or prints the wrong word.
    static const char* const Names[] = {"MoveTo", "PenColor", "LineTo", "SetPixel"};
    *os << Names[static_cast<int>(call.op)] << '(' << call.x << ", " << call.y << ", 0x" << std::hex
        << call.color << std::dec << ')';
}

Call moveToCall(int x, int y)
{
    return {Op::MoveTo, x, y};
}
Call penColorCall(Color color)
{
    return {Op::PenColor, 0, 0, color};
}
Call lineToCall(int x, int y)
{
    return {Op::LineTo, x, y};
}

// Records every call the dial makes and keeps the pixels they set.
class RecordingCanvas : public RasterCanvas
{
public:
    // Grows until a test clears it, so a comparison covers all calls since the last clear, not
    // just the latest draw.
    std::vector<Call> calls;
    std::map<Pixel, Color> pixels;

    void moveTo(int x, int y) override
    {
        calls.push_back(moveToCall(x, y));
        RasterCanvas::moveTo(x, y);
    }
    void setPenColor(Color color) override
    {
        calls.push_back(penColorCall(color));
        RasterCanvas::setPenColor(color);
    }
    void lineTo(int x, int y) override
    {
        calls.push_back(lineToCall(x, y));
        RasterCanvas::lineTo(x, y);
    }
    // The face arrives here point by point. Lines do not: the six-call comparisons hold only
    // because the base class draws a line without calling this override.
    void setPixel(int x, int y, Color color) override
    {
        calls.push_back({Op::SetPixel, x, y, color});
        RasterCanvas::setPixel(x, y, color);
    }

    // Keeps the order of the calls and drops moves, colours and points. One hand call adds two
    // entries, the erased end and then the drawn end.
    std::vector<Pixel> lineTargets() const
    {
        std::vector<Pixel> targets;
        for (const Call& call : calls) {
            if (call.op == Op::LineTo)
                targets.emplace_back(call.x, call.y);
        }
        return targets;
    }

protected:
    // The one place that fills the map. It keeps no count or order of writes, only the colour that
    // came last.
    void plot(int x, int y, Color color) override { pixels[{x, y}] = color; }
};

// Gives a line's pixels as the canvas itself draws them, so the tests need no line algorithm of
// their own. The start pixel is part of the set and the end pixel is not.
std::set<Pixel> linePixels(Pixel from, Pixel to)
{
    RecordingCanvas canvas;
    canvas.moveTo(from.first, from.second);
    canvas.lineTo(to.first, to.second);
    std::set<Pixel> pixels;
    for (const auto& entry : canvas.pixels)
        pixels.insert(entry.first);
    return pixels;
}

// Distinct values, so that a pixel's last colour identifies the face, a visible hand or an erased
// one.
constexpr Color Face = 0x00112233;
constexpr Color Draw = 0x00445566;
constexpr Color Erase = 0x00778899;

// A value whose time of day is h:m:s, days later (or earlier, with a minus sign).
TDateTime at(int hour, int minute, int second, int days = 0, int sign = 1)
{
    // Negating the sum as a whole keeps the time in the size of the fraction. For 6:00 two days
    // back the value is -2.25, and its 0.25 still means six hours.
    return sign * (days + hour / 24.0 + minute / 1440.0 + second / 86400.0);
}

// Gives each caller a dial that has drawn nothing yet, with the radius first and then the centre.
Dial windowDial()
{
    return Dial(StoredLayout::DialRadius, StoredLayout::DialCenterX, StoredLayout::DialCenterY);
}

class DialTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so no hand position passes from one test to
    // another.
    Dial clock = windowDial();
    RecordingCanvas canvas;
};

TEST_F(DialTest, StepAroundCircleGivesThePointBeforeAdvancingTheAngle)
{
    double x = 0.0;
    double y = 0.0;
    double angle = 1.57;
    // The result must belong to 1.57, not to the advanced angle. There y exceeds 150 by 15
    // cos(1.57), about 0.012; the advanced angle would put it near 149.86, outside the tolerance.
    stepAroundCircle(clock, x, y, angle, 0.01);
    EXPECT_EQ(angle, 1.57 + 0.01);
    EXPECT_GT(x, 64.99);
    EXPECT_LT(x, 65.0);
    EXPECT_NEAR(y, 150.0, 0.02);
}

TEST_F(DialTest, FaceIsTheDottedRimInOneColour)
{
    clock.drawFace(Face, canvas);

    // The angles run from 0 through 6.28 in steps of 0.01. A step covers only 0.15 pixel of the
    // rim, so many calls hit the same pixel and the distinct count below is much smaller.
    ASSERT_EQ(canvas.calls.size(), 629u);
    std::set<Pixel> distinct;
    for (const Call& call : canvas.calls) {
        ASSERT_EQ(call.op, Op::SetPixel);
        EXPECT_EQ(call.color, Face);
        EXPECT_GE(call.x, 35);
        // The range is uneven because of truncation: the leftmost point, just above 35, becomes
        // 35, and the rightmost, just below 65, becomes 64.
        EXPECT_LE(call.x, 64);
        EXPECT_GE(call.y, 135);
        EXPECT_LE(call.y, 165);
        distinct.emplace(call.x, call.y);
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(test::DialFacePixels));
    EXPECT_EQ(canvas.calls[0], (Call{Op::SetPixel, 50, 165, Face}));
    EXPECT_EQ(canvas.calls[1], (Call{Op::SetPixel, 50, 164, Face}));
    // Angle 1.57 gives x = 64.99..., which truncates rather than rounds.
    EXPECT_FALSE(distinct.contains({65, 150}));
    EXPECT_TRUE(distinct.contains({64, 150}));
    EXPECT_TRUE(distinct.contains({50, 135}));
    EXPECT_TRUE(distinct.contains({35, 150}));
}

TEST_F(DialTest, FaceIsTheSameEveryTime)
{
    clock.drawFace(Face, canvas);
    const std::vector<Call> first = canvas.calls;
    canvas.calls.clear();
    // The log was emptied but the dial kept, so an angle left over from the first pass would show
    // up as a shifted sequence.
    clock.drawFace(Face, canvas);
    EXPECT_EQ(canvas.calls, first);
}

enum class HandKind
{
    Hour,
    Minute,
    Second,
};

// Lets one parameterised test cover all three hands. The colours go in as draw, then erase.
void drawHand(Dial& clock, HandKind kind, TDateTime value, Canvas& canvas)
{
    switch (kind) {
    case HandKind::Hour:
        clock.drawHourHand(Draw, Erase, value, canvas);
        break;
    case HandKind::Minute:
        clock.drawMinuteHand(Draw, Erase, value, canvas);
        break;
    case HandKind::Second:
        clock.drawSecondHand(Draw, Erase, value, canvas);
        break;
    }
}

struct EndPointCase
{
    HandKind kind;
    int number;
    Pixel end;
};

void PrintTo(const EndPointCase& c, std::ostream* os)
{
    static const char* const Names[] = {"hour", "minute", "second"};
    *os << Names[static_cast<int>(c.kind)] << ' ' << c.number << " ends at (" << c.end.first << ", "
        << c.end.second << ')';
}

// Takes the parameter from WithParamInterface because DialTest already supplies the Test base
// class.
class HandEndPointTest : public DialTest, public ::testing::WithParamInterface<EndPointCase>
{
protected:
    static TDateTime valueFor(HandKind kind, int number, int days, int sign)
    {
        switch (kind) {
        case HandKind::Hour:
            return at(number, 0, 0, days, sign);
        case HandKind::Minute:
            return at(0, number, 0, days, sign);
        case HandKind::Second:
            // Seconds leave the switch for the return at the end, so the function returns a value
            // on every path.
            break;
        }
        return at(0, 0, number, days, sign);
    }
};

TEST_P(HandEndPointTest, NewDialDrawsTheHandForItsOwnValueWhateverTheDayAndSign)
{
    const EndPointCase& c = GetParam();
    // The same time of day on different days, including a negative value, has to give the same end
    // point.
    const struct
    {
        int days;
        int sign;
    } offsets[] = {{0, 1}, {1, 1}, {3, 1}, {45'000, 1}, {2, -1}};

    for (const auto& offset : offsets) {
        SCOPED_TRACE(::testing::Message() << "days " << offset.days << " sign " << offset.sign);
        // Reusing a dial would make each pass show the end point of the pass before it and hide an
        // error in the current one.
        Dial dial = windowDial();
        RecordingCanvas target;
        drawHand(dial, c.kind, valueFor(c.kind, c.number, offset.days, offset.sign), target);
        // Two equal targets: a hand that has drawn nothing yet erases and draws toward the value
        // just given.
        EXPECT_EQ(target.lineTargets(), (std::vector<Pixel>{c.end, c.end}));
    }
}

// Hour 13 repeats hour 1, as the dial covers twelve hours. Hour 1 stands at 150 degrees, counted
// from the bottom, so x = 50 + 7.5 and y = 150 - 12.99, which are cut to (57, 137).
INSTANTIATE_TEST_SUITE_P(
    Dial, HandEndPointTest,
    ::testing::Values(
        EndPointCase{HandKind::Hour, 0, {50, 135}}, EndPointCase{HandKind::Hour, 1, {57, 137}},
        EndPointCase{HandKind::Hour, 3, {65, 150}}, EndPointCase{HandKind::Hour, 6, {50, 165}},
        EndPointCase{HandKind::Hour, 9, {35, 150}}, EndPointCase{HandKind::Hour, 12, {50, 135}},
        EndPointCase{HandKind::Hour, 13, {57, 137}},
        // At double precision alone this one ends at y 149.99999999999997.
        EndPointCase{HandKind::Hour, 15, {65, 150}}, EndPointCase{HandKind::Minute, 0, {50, 135}},
        EndPointCase{HandKind::Minute, 7, {60, 138}}, EndPointCase{HandKind::Minute, 15, {65, 150}},
        EndPointCase{HandKind::Minute, 30, {50, 165}},
        EndPointCase{HandKind::Minute, 45, {35, 150}}, EndPointCase{HandKind::Second, 0, {50, 135}},
        EndPointCase{HandKind::Second, 7, {60, 138}}, EndPointCase{HandKind::Second, 15, {65, 150}},
        EndPointCase{HandKind::Second, 30, {50, 165}},
        EndPointCase{HandKind::Second, 45, {35, 150}}));

TEST_F(DialTest, HourHandIgnoresMinutesAndSeconds)
{
    // One second before four, a hand moving in proportion to the time would already end at (62,
    // 157). Staying at (65, 150) shows that only the whole hour counts.
    clock.drawHourHand(Draw, Erase, at(3, 59, 59), canvas);
    EXPECT_EQ(canvas.lineTargets(), (std::vector<Pixel>{{65, 150}, {65, 150}}));
}

// Hour 1 ends at x 57.5: the end point is kept exact and only truncated when
// drawn, so it stays on pixel 57 however often the hand is drawn; the other
// hands are still new and draw their own first value.
TEST_F(DialTest, HandKeepsItsExactEndPointAndLeavesTheOthersNew)
{
    clock.drawHourHand(Draw, Erase, at(1, 0, 0), canvas);
    clock.drawHourHand(Draw, Erase, at(1, 0, 0), canvas);
    clock.drawMinuteHand(Draw, Erase, at(0, 15, 0), canvas);
    clock.drawSecondHand(Draw, Erase, at(0, 0, 30), canvas);
    // Four draw calls give eight targets, an erased and a drawn end for each.
    EXPECT_EQ(canvas.lineTargets(), (std::vector<Pixel>{{57, 137},
                                                        {57, 137},
                                                        {57, 137},
                                                        {57, 137},
                                                        {65, 150},
                                                        {65, 150},
                                                        {50, 165},
                                                        {50, 165}}));
}

// Each call erases the line it drew last and draws the line its previous call
// computed, so the seconds 20, 19, 18 show 20, 20, 19.
TEST_F(DialTest, SecondHandRunsOneCallBehind)
{
    const Pixel at20{62, 157};
    const Pixel at19{63, 156};
    // The pen returns to the centre before each line because drawing a line moves it. The erase
    // line has to come first, or it would wipe out the hand just drawn where the two overlap.
    auto hand = [](Pixel erased, Pixel drawn) {
        return std::vector<Call>{
            moveToCall(50, 150), penColorCall(Erase), lineToCall(erased.first, erased.second),
            moveToCall(50, 150), penColorCall(Draw),  lineToCall(drawn.first, drawn.second)};
    };

    clock.drawSecondHand(Draw, Erase, at(0, 0, 20), canvas);
    EXPECT_EQ(canvas.calls, hand(at20, at20));
    canvas.calls.clear();

    clock.drawSecondHand(Draw, Erase, at(0, 0, 19), canvas);
    EXPECT_EQ(canvas.calls, hand(at20, at20));
    canvas.calls.clear();

    clock.drawSecondHand(Draw, Erase, at(0, 0, 18), canvas);
    EXPECT_EQ(canvas.calls, hand(at20, at19));
}

TEST_F(DialTest, HandNeverTouchesItsOwnEndPixel)
{
    const Pixel at20{62, 157};
    const Pixel at19{63, 156};
    clock.drawFace(Face, canvas);
    // After these calls the hand toward 19 is visible, the one toward 20 has been erased, and 18
    // has been computed but not drawn.
    for (int second : {20, 19, 18})
        clock.drawSecondHand(Draw, Erase, at(0, 0, second), canvas);

    // A line stops short of its target, so the rim pixel the hand points at keeps the face colour
    // through both drawing and erasing.
    EXPECT_EQ(canvas.pixels[at20], Face);
    EXPECT_EQ(canvas.pixels[at19], Face);
    // The erase line took away the whole hand toward 20 except what the hand
    // toward 19 then drew again, face pixels included.
    const std::set<Pixel> line20 = linePixels({50, 150}, at20);
    const std::set<Pixel> line19 = linePixels({50, 150}, at19);
    // Checks each plotted pixel against the order of painting: the visible hand covers the erased
    // one, and both cover the face.
    for (const auto& [pixel, color] : canvas.pixels) {
        const Color expected =
            line19.contains(pixel) ? Draw : (line20.contains(pixel) ? Erase : Face);
        EXPECT_EQ(color, expected) << pixel.first << ", " << pixel.second;
    }
    // The centre belongs to the visible hand. This also fails if the computed line is empty, which
    // would weaken the loop above.
    EXPECT_TRUE(line19.contains({50, 150}));
}

TEST_F(DialTest, HandResumesWhereItStoppedAfterAPause)
{
    clock.drawSecondHand(Draw, Erase, at(0, 0, 20), canvas);
    clock.drawSecondHand(Draw, Erase, at(0, 0, 19), canvas);
    // A pause: the other hands go on, this one is not called.
    clock.drawMinuteHand(Draw, Erase, at(0, 30, 0), canvas);
    canvas.calls.clear();

    // The first call after the gap still shows 19. The new value 45 reaches the canvas one call
    // later, while 44 is being computed.
    clock.drawSecondHand(Draw, Erase, at(0, 0, 45), canvas);
    EXPECT_EQ(canvas.lineTargets(), (std::vector<Pixel>{{62, 157}, {63, 156}}));
    canvas.calls.clear();

    clock.drawSecondHand(Draw, Erase, at(0, 0, 44), canvas);
    EXPECT_EQ(canvas.lineTargets(), (std::vector<Pixel>{{63, 156}, {35, 150}}));
}

TEST_F(DialTest, HandsKeepTheirOwnState)
{
    clock.drawSecondHand(Draw, Erase, at(3, 15, 30), canvas);
    clock.drawMinuteHand(Draw, Erase, at(3, 15, 30), canvas);
    clock.drawHourHand(Draw, Erase, at(3, 15, 30), canvas);
    canvas.calls.clear();

    // The second round repeats the first round's points, 30 seconds, 15 minutes and hour 3,
    // because each hand is still one call behind.
    clock.drawSecondHand(Draw, Erase, at(9, 45, 0), canvas);
    clock.drawMinuteHand(Draw, Erase, at(9, 45, 0), canvas);
    clock.drawHourHand(Draw, Erase, at(9, 45, 0), canvas);
    EXPECT_EQ(
        canvas.lineTargets(),
        (std::vector<Pixel>{{50, 165}, {50, 165}, {65, 150}, {65, 150}, {65, 150}, {65, 150}}));
    canvas.calls.clear();

    // Here the three hands move to what 9:45:00 gave them. Seconds and minutes change separately,
    // which would fail if they shared a stored point.
    clock.drawSecondHand(Draw, Erase, at(0, 0, 0), canvas);
    clock.drawMinuteHand(Draw, Erase, at(0, 0, 0), canvas);
    clock.drawHourHand(Draw, Erase, at(0, 0, 0), canvas);
    EXPECT_EQ(
        canvas.lineTargets(),
        (std::vector<Pixel>{{50, 165}, {50, 135}, {65, 150}, {35, 150}, {65, 150}, {35, 150}}));
}

} // namespace
} // namespace sd
