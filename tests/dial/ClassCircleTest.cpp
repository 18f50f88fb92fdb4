/*
 * Checks a clock dial by recording the canvas calls it makes and comparing them with expected
 * points and colours. RecordingCanvas keeps the calls in order and also the last colour plotted at
 * each pixel, while the fixture gives the dial its radius and centre. The expected numbers follow
 * from centre (50, 150) and radius 15, with coordinates cut to whole pixels. A hand carries state
 * from one draw call to the next, so several tests keep one dial, clear only the recorded calls
 * between steps, and depend on the exact order of the draws.
 */
#include "dial/ClassCircle.h"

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

// Fields an operation does not use stay zero. The defaulted comparison covers all four fields, so
// two moves to the same point compare equal only because their colour is left at 0.
struct Call
{
    Op op;
    int x = 0;
    int y = 0;
    TColor color = 0;
    friend bool operator==(const Call&, const Call&) = default;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Call. It makes a failed comparison of call lists readable.
void PrintTo(const Call& call, std::ostream* os)
{
    // Indexed by the enumerator's value, so the names must keep the order of Op.
    static const char* const Names[] = {"MoveTo", "PenColor", "LineTo", "SetPixel"};
    *os << Names[static_cast<int>(call.op)] << '(' << call.x << ", " << call.y << ", 0x" << std::hex
        << call.color << std::dec << ')';
}

Call moveTo(int x, int y)
{
    return {Op::MoveTo, x, y};
}
Call penColor(TColor color)
{
    return {Op::PenColor, 0, 0, color};
}
Call lineTo(int x, int y)
{
    return {Op::LineTo, x, y};
}

// Records every call the dial makes and keeps the pixels they set.
class RecordingCanvas : public RasterCanvas
{
public:
    std::vector<Call> calls;
    // A later plot replaces an earlier one, so this holds the final picture. Clearing calls does
    // not clear it.
    std::map<Pixel, TColor> pixels;

    // Each override records the call and then forwards it, because the base class does the drawing
    // that ends in Plot. Without the forwarding, pixels would stay empty.
    void MoveTo(int x, int y) override
    {
        calls.push_back(moveTo(x, y));
        RasterCanvas::MoveTo(x, y);
    }
    void SetPenColor(TColor color) override
    {
        calls.push_back(penColor(color));
        RasterCanvas::SetPenColor(color);
    }
    void LineTo(int x, int y) override
    {
        calls.push_back(lineTo(x, y));
        RasterCanvas::LineTo(x, y);
    }
    void SetPixel(int x, int y, TColor color) override
    {
        calls.push_back({Op::SetPixel, x, y, color});
        RasterCanvas::SetPixel(x, y, color);
    }

    // A hand call draws its erase line first and its visible line second, so the targets come in
    // pairs: erased end, then drawn end.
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
    void Plot(int x, int y, TColor color) override { pixels[{x, y}] = color; }
};

// Draws on a canvas of its own to learn which pixels a line covers. No pen colour is set because
// only the map's keys are used.
std::set<Pixel> linePixels(Pixel from, Pixel to)
{
    RecordingCanvas canvas;
    canvas.MoveTo(from.first, from.second);
    canvas.LineTo(to.first, to.second);
    std::set<Pixel> pixels;
    for (const auto& entry : canvas.pixels)
        pixels.insert(entry.first);
    return pixels;
}

// The three colours differ, so the final colour of a pixel tells which step wrote it last. None is
// 0, the value a map lookup creates for a pixel that was never plotted.
constexpr TColor Face = 0x00112233;
constexpr TColor Draw = 0x00445566;
constexpr TColor Erase = 0x00778899;

// A value whose time of day is h:m:s, days later (or earlier, with a minus sign).
TDateTime at(int hour, int minute, int second, int days = 0, int sign = 1)
{
    // The sign applies to the whole sum, so the fraction's size still gives the time of day: 3:00
    // with 2 days and sign -1 is -2.125, and 0.125 of a day is three hours.
    return sign * (days + hour / 24.0 + minute / 1440.0 + second / 86400.0);
}

class ClockCircleTest : public ::testing::Test
{
protected:
    ClockCircleTest()
    {
        clock.Radius = StoredLayout::DialRadius;
        clock.CenterX = StoredLayout::DialCenterX;
        clock.CenterY = StoredLayout::DialCenterY;
    }

    TClockCircle clock;
    RecordingCanvas canvas;
};

// Uses no fixture, since the fixture's constructor overwrites the radius and the centre.
TEST(ClockCircleConstruction, StartsWithEveryFieldAtItsInitialValue)
{
    const TClockCircle clock;
    EXPECT_EQ(clock.Radius, 0);
    EXPECT_EQ(clock.CenterX, 0);
    EXPECT_EQ(clock.CenterY, 0);
    EXPECT_TRUE(clock.FirstHour);
    EXPECT_TRUE(clock.FirstMinute);
    EXPECT_TRUE(clock.FirstSecond);
    for (double field :
         {clock.OldHourX, clock.OldHourY, clock.OldMinuteX, clock.OldMinuteY, clock.OldSecondX,
          clock.OldSecondY, clock.HourX, clock.HourY, clock.HourAngle, clock.MinuteX, clock.MinuteY,
          clock.MinuteAngle, clock.SecondX, clock.SecondY, clock.SecondAngle})
        EXPECT_EQ(field, 0.0);
}

TEST_F(ClockCircleTest, StepAroundCircleGivesThePointBeforeAdvancingTheAngle)
{
    double x = 0.0;
    double y = 0.0;
    double angle = 1.57;
    // The y check is what proves the order. At 1.57 y is about 150.012, but at 1.58 it would be
    // about 149.86 and fail, while x would pass for both angles.
    StepAroundCircle(clock, x, y, angle, 0.01);
    EXPECT_EQ(angle, 1.57 + 0.01);
    EXPECT_GT(x, 64.99);
    EXPECT_LT(x, 65.0);
    EXPECT_NEAR(y, 150.0, 0.02);
}

TEST_F(ClockCircleTest, FaceIsTheDottedRimInOneColour)
{
    clock.DrawFace(Face, canvas);

    // Steps of 0.01 from 0 through 6.28 make 629 points. Stopping here on a mismatch also protects
    // the indexing of the first two calls below.
    ASSERT_EQ(canvas.calls.size(), 629u);
    std::set<Pixel> distinct;
    for (const Call& call : canvas.calls) {
        ASSERT_EQ(call.op, Op::SetPixel);
        EXPECT_EQ(call.color, Face);
        EXPECT_GE(call.x, 35);
        EXPECT_LE(call.x, 64);
        EXPECT_GE(call.y, 135);
        EXPECT_LE(call.y, 165);
        distinct.emplace(call.x, call.y);
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(test::DialFacePixels));
    // Angle 0 lies at the bottom of the dial, y = 150 + 15. One step later y is about 164.999,
    // which is cut to 164.
    EXPECT_EQ(canvas.calls[0], (Call{Op::SetPixel, 50, 165, Face}));
    EXPECT_EQ(canvas.calls[1], (Call{Op::SetPixel, 50, 164, Face}));
    // Angle 1.57 gives x = 64.99..., which truncates rather than rounds.
    EXPECT_FALSE(distinct.contains({65, 150}));
    EXPECT_TRUE(distinct.contains({64, 150}));
    EXPECT_TRUE(distinct.contains({50, 135}));
    EXPECT_TRUE(distinct.contains({35, 150}));
}

// A second pass must start again from the same angle, so drawing the face may leave nothing behind
// in the dial that shifts the next one.
TEST_F(ClockCircleTest, FaceIsTheSameEveryTime)
{
    clock.DrawFace(Face, canvas);
    const std::vector<Call> first = canvas.calls;
    canvas.calls.clear();
    clock.DrawFace(Face, canvas);
    EXPECT_EQ(canvas.calls, first);
}

enum class HandKind
{
    Hour,
    Minute,
    Second,
};

// The draw colour is passed before the erase colour, although the erase line is the first to reach
// the canvas.
void drawHand(TClockCircle& clock, HandKind kind, TDateTime value, TCanvas& canvas)
{
    switch (kind) {
    case HandKind::Hour:
        clock.DrawHourHand(Draw, Erase, value, canvas);
        break;
    case HandKind::Minute:
        clock.DrawMinuteHand(Draw, Erase, value, canvas);
        break;
    case HandKind::Second:
        clock.DrawSecondHand(Draw, Erase, value, canvas);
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

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one from the fixture.
class HandEndPointTest : public ClockCircleTest, public ::testing::WithParamInterface<EndPointCase>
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
            break;
        }
        return at(0, 0, number, days, sign);
    }
};

TEST_P(HandEndPointTest, NewDialDrawsTheHandForItsOwnValueWhateverTheDayAndSign)
{
    const EndPointCase& c = GetParam();
    // Whole days must not move a hand, and a negative value must read its time from the size of
    // the fraction. The large day count leaves fewer bits of the double for that fraction.
    const struct
    {
        int days;
        int sign;
    } offsets[] = {{0, 1}, {1, 1}, {3, 1}, {45'000, 1}, {2, -1}};

    for (const auto& offset : offsets) {
        SCOPED_TRACE(::testing::Message() << "days " << offset.days << " sign " << offset.sign);
        // Each offset needs a new dial. A used one draws the point computed by its previous call,
        // so a wrong result for the current offset would go unseen.
        TClockCircle dial;
        dial.Radius = StoredLayout::DialRadius;
        dial.CenterX = StoredLayout::DialCenterX;
        dial.CenterY = StoredLayout::DialCenterY;
        RecordingCanvas target;
        drawHand(dial, c.kind, valueFor(c.kind, c.number, offset.days, offset.sign), target);
        // With no earlier line to erase, the first call sends both the erase line and the visible
        // line to its own end point.
        EXPECT_EQ(target.lineTargets(), (std::vector<Pixel>{c.end, c.end}));
    }
}

// The angle starts at half a turn for 0 and falls as the number grows. Minute 7 is 180 - 42 = 138
// degrees, so x = 50 + 15 sin = 60.04 and y = 150 + 15 cos = 138.85, cut to (60, 138).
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

TEST_F(ClockCircleTest, HourHandIgnoresMinutesAndSeconds)
{
    // A hand that crept with the minutes would be almost at hour 4 and end at (62, 157). The
    // expected point is that of a full hour 3.
    clock.DrawHourHand(Draw, Erase, at(3, 59, 59), canvas);
    EXPECT_EQ(canvas.lineTargets(), (std::vector<Pixel>{{65, 150}, {65, 150}}));
}

TEST_F(ClockCircleTest, HandStoresItsAngleAndEndPointAsDoubles)
{
    clock.DrawHourHand(Draw, Erase, at(1, 0, 0), canvas);
    // One hour takes a sixth of pi off the starting angle of pi. The sine of the result is one
    // half, so x = 50 + 15 / 2 = 57.5, kept here before any cut to a pixel.
    EXPECT_DOUBLE_EQ(clock.HourAngle, 3.14159265358979323846 * 5 / 6);
    EXPECT_DOUBLE_EQ(clock.HourX, 57.5);
    EXPECT_EQ(clock.OldHourX, clock.HourX);
    EXPECT_EQ(clock.OldHourY, clock.HourY);
    EXPECT_FALSE(clock.FirstHour);
    EXPECT_TRUE(clock.FirstMinute);
    EXPECT_TRUE(clock.FirstSecond);
}

// Each call erases the line it drew last and draws the line its previous call
// computed, so the seconds 20, 19, 18 show 20, 20, 19.
TEST_F(ClockCircleTest, SecondHandRunsOneCallBehind)
{
    const Pixel at20{62, 157};
    const Pixel at19{63, 156};
    // Builds the full sequence of one hand call: back to the centre, erase, back to the centre,
    // draw. The second move is needed because the first line leaves the pen at its end.
    auto hand = [](Pixel erased, Pixel drawn) {
        return std::vector<Call>{
            moveTo(50, 150), penColor(Erase), lineTo(erased.first, erased.second),
            moveTo(50, 150), penColor(Draw),  lineTo(drawn.first, drawn.second)};
    };

    clock.DrawSecondHand(Draw, Erase, at(0, 0, 20), canvas);
    EXPECT_EQ(canvas.calls, hand(at20, at20));
    canvas.calls.clear();

    clock.DrawSecondHand(Draw, Erase, at(0, 0, 19), canvas);
    EXPECT_EQ(canvas.calls, hand(at20, at20));
    canvas.calls.clear();

    clock.DrawSecondHand(Draw, Erase, at(0, 0, 18), canvas);
    EXPECT_EQ(canvas.calls, hand(at20, at19));
}

TEST_F(ClockCircleTest, HandNeverTouchesItsOwnEndPixel)
{
    const Pixel at20{62, 157};
    const Pixel at19{63, 156};
    clock.DrawFace(Face, canvas);
    // The first two calls both show 20. The third erases 20 and draws 19, so that is the state
    // checked below.
    for (int second : {20, 19, 18})
        clock.DrawSecondHand(Draw, Erase, at(0, 0, second), canvas);

    EXPECT_EQ(canvas.pixels[at20], Face);
    EXPECT_EQ(canvas.pixels[at19], Face);
    // The erase line took away the whole hand toward 20 except what the hand
    // toward 19 then drew again, face pixels included.
    const std::set<Pixel> line20 = linePixels({50, 150}, at20);
    const std::set<Pixel> line19 = linePixels({50, 150}, at19);
    // The visible line is tested first because it is drawn last: pixels shared by both lines, such
    // as the centre, must end in Draw.
    for (const auto& [pixel, color] : canvas.pixels) {
        const TColor expected =
            line19.contains(pixel) ? Draw : (line20.contains(pixel) ? Erase : Face);
        EXPECT_EQ(color, expected) << pixel.first << ", " << pixel.second;
    }
    EXPECT_TRUE(line19.contains({50, 150}));
}

TEST_F(ClockCircleTest, HandResumesWhereItStoppedAfterAPause)
{
    clock.DrawSecondHand(Draw, Erase, at(0, 0, 20), canvas);
    clock.DrawSecondHand(Draw, Erase, at(0, 0, 19), canvas);
    // A pause: the other hands go on, this one is not called.
    clock.DrawMinuteHand(Draw, Erase, at(0, 30, 0), canvas);
    canvas.calls.clear();

    // The elapsed time plays no part. This call erases 20 and shows 19, which was computed before
    // the pause, and 45 appears only on the next call.
    clock.DrawSecondHand(Draw, Erase, at(0, 0, 45), canvas);
    EXPECT_EQ(canvas.lineTargets(), (std::vector<Pixel>{{62, 157}, {63, 156}}));
    canvas.calls.clear();

    clock.DrawSecondHand(Draw, Erase, at(0, 0, 44), canvas);
    EXPECT_EQ(canvas.lineTargets(), (std::vector<Pixel>{{63, 156}, {35, 150}}));
}

TEST_F(ClockCircleTest, HandsKeepTheirOwnState)
{
    clock.DrawSecondHand(Draw, Erase, at(3, 15, 30), canvas);
    clock.DrawMinuteHand(Draw, Erase, at(3, 15, 30), canvas);
    clock.DrawHourHand(Draw, Erase, at(3, 15, 30), canvas);
    canvas.calls.clear();

    clock.DrawSecondHand(Draw, Erase, at(9, 45, 0), canvas);
    clock.DrawMinuteHand(Draw, Erase, at(9, 45, 0), canvas);
    clock.DrawHourHand(Draw, Erase, at(9, 45, 0), canvas);
    EXPECT_EQ(
        canvas.lineTargets(),
        (std::vector<Pixel>{{50, 165}, {50, 165}, {65, 150}, {65, 150}, {65, 150}, {65, 150}}));
    canvas.calls.clear();

    // Only now do the values of the second round show: each hand erases its first position and
    // draws its second, in the calling order second, minute, hour.
    clock.DrawSecondHand(Draw, Erase, at(0, 0, 0), canvas);
    clock.DrawMinuteHand(Draw, Erase, at(0, 0, 0), canvas);
    clock.DrawHourHand(Draw, Erase, at(0, 0, 0), canvas);
    EXPECT_EQ(
        canvas.lineTargets(),
        (std::vector<Pixel>{{50, 165}, {50, 135}, {65, 150}, {35, 150}, {65, 150}, {35, 150}}));
}

} // namespace
} // namespace sd
