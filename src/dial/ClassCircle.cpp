#include "ClassCircle.h"

#include <cfloat>
#include <cmath>
#include <string>

// Computed in double alone, the angle of some hands (hour 15, for one) lands
// a hair short and the truncated end point is a pixel off.
static_assert(LDBL_MANT_DIG >= 64,
              "The dial needs a long double with a 64-bit significand (x87 extended "
              "precision); with less, some hands are drawn one pixel off");

namespace sd {

namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;

// The rim point at angle: y grows downward, so angle 0 is straight down and pi
// straight up.
void pointAt(const TClockCircle& circle, double angle, double& x, double& y)
{
    const long double theta = angle;
    x = static_cast<double>(static_cast<long double>(circle.CenterX) +
                            static_cast<long double>(circle.Radius) * std::sin(theta));
    y = static_cast<double>(static_cast<long double>(circle.CenterY) +
                            static_cast<long double>(circle.Radius) * std::cos(theta));
}

int pixel(double coordinate)
{
    return static_cast<int>(coordinate);
}

} // namespace

// One hand's fields, and how its number is read from a value and turned into
// an angle: number n sits at pi - (n * pi) / divisor.
struct TClockCircle::Hand
{
    std::string (*format)(TDateTime);
    int divisor;
    bool& first;
    double& oldX;
    double& oldY;
    double& x;
    double& y;
    double& angle;
};

void StepAroundCircle(const TClockCircle& circle, double& x, double& y, double& angle, double step)
{
    pointAt(circle, angle, x, y);
    angle += step;
}

void TClockCircle::DrawFace(TColor color, TCanvas& canvas)
{
    double angle = 0.0;
    double x = 0.0;
    double y = 0.0;
    while (angle < 2.0L * Pi) {
        StepAroundCircle(*this, x, y, angle, 0.01);
        canvas.SetPixel(pixel(x), pixel(y), color);
    }
}

void TClockCircle::DrawHourHand(TColor draw, TColor erase, TDateTime value, TCanvas& canvas)
{
    drawHand({formatHour, 6, FirstHour, OldHourX, OldHourY, HourX, HourY, HourAngle}, draw, erase,
             value, canvas);
}

void TClockCircle::DrawMinuteHand(TColor draw, TColor erase, TDateTime value, TCanvas& canvas)
{
    drawHand({formatMinute, 30, FirstMinute, OldMinuteX, OldMinuteY, MinuteX, MinuteY, MinuteAngle},
             draw, erase, value, canvas);
}

void TClockCircle::DrawSecondHand(TColor draw, TColor erase, TDateTime value, TCanvas& canvas)
{
    drawHand({formatSecond, 30, FirstSecond, OldSecondX, OldSecondY, SecondX, SecondY, SecondAngle},
             draw, erase, value, canvas);
}

void TClockCircle::drawHand(const Hand& hand, TColor draw, TColor erase, TDateTime value,
                            TCanvas& canvas)
{
    if (hand.first) {
        placeHand(hand, value);
        hand.oldX = hand.x;
        hand.oldY = hand.y;
        hand.first = false;
    }

    canvas.MoveTo(CenterX, CenterY);
    canvas.SetPenColor(erase);
    canvas.LineTo(pixel(hand.oldX), pixel(hand.oldY));

    canvas.MoveTo(CenterX, CenterY);
    canvas.SetPenColor(draw);
    hand.oldX = hand.x;
    hand.oldY = hand.y;
    canvas.LineTo(pixel(hand.x), pixel(hand.y));

    placeHand(hand, value);
}

void TClockCircle::placeHand(const Hand& hand, TDateTime value)
{
    const long double n = parseInt(hand.format(value));
    hand.angle = static_cast<double>(Pi - (n * Pi) / hand.divisor);
    pointAt(*this, hand.angle, hand.x, hand.y);
}

} // namespace sd
