#include "Dial.h"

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
void pointAt(const Dial& dial, double angle, double& x, double& y)
{
    const long double theta = angle;
    x = static_cast<double>(static_cast<long double>(dial.centreX()) +
                            static_cast<long double>(dial.radius()) * std::sin(theta));
    y = static_cast<double>(static_cast<long double>(dial.centreY()) +
                            static_cast<long double>(dial.radius()) * std::cos(theta));
}

int pixel(double coordinate)
{
    return static_cast<int>(coordinate);
}

} // namespace

// How a hand's number is read from a value and turned into an angle: number n
// sits at pi - (n * pi) / divisor.
struct Dial::HandKind
{
    std::string (*format)(TDateTime);
    int divisor;
};

namespace {

constexpr int HourDivisor = 6;
constexpr int MinuteDivisor = 30;
constexpr int SecondDivisor = 30;

} // namespace

Dial::Dial(std::int32_t radius, std::int32_t centreX, std::int32_t centreY)
    : m_radius(radius), m_centreX(centreX), m_centreY(centreY)
{
}

void stepAroundCircle(const Dial& dial, double& x, double& y, double& angle, double step)
{
    pointAt(dial, angle, x, y);
    angle += step;
}

void Dial::drawFace(Color color, Canvas& canvas) const
{
    double angle = 0.0;
    double x = 0.0;
    double y = 0.0;
    while (angle < 2.0L * Pi) {
        stepAroundCircle(*this, x, y, angle, 0.01);
        canvas.setPixel(pixel(x), pixel(y), color);
    }
}

void Dial::drawHourHand(Color draw, Color erase, TDateTime value, Canvas& canvas)
{
    drawHand({formatHour, HourDivisor}, m_hour, draw, erase, value, canvas);
}

void Dial::drawMinuteHand(Color draw, Color erase, TDateTime value, Canvas& canvas)
{
    drawHand({formatMinute, MinuteDivisor}, m_minute, draw, erase, value, canvas);
}

void Dial::drawSecondHand(Color draw, Color erase, TDateTime value, Canvas& canvas)
{
    drawHand({formatSecond, SecondDivisor}, m_second, draw, erase, value, canvas);
}

void Dial::drawHand(const HandKind& kind, HandState& hand, Color draw, Color erase, TDateTime value,
                    Canvas& canvas) const
{
    if (hand.first) {
        placeHand(kind, hand, value);
        hand.oldX = hand.x;
        hand.oldY = hand.y;
        hand.first = false;
    }

    canvas.moveTo(m_centreX, m_centreY);
    canvas.setPenColor(erase);
    canvas.lineTo(pixel(hand.oldX), pixel(hand.oldY));

    canvas.moveTo(m_centreX, m_centreY);
    canvas.setPenColor(draw);
    hand.oldX = hand.x;
    hand.oldY = hand.y;
    canvas.lineTo(pixel(hand.x), pixel(hand.y));

    placeHand(kind, hand, value);
}

void Dial::placeHand(const HandKind& kind, HandState& hand, TDateTime value) const
{
    const long double n = parseInt(kind.format(value));
    hand.angle = static_cast<double>(Pi - (n * Pi) / kind.divisor);
    pointAt(*this, hand.angle, hand.x, hand.y);
}

} // namespace sd
