// A small analog clock drawn pixel by pixel straight onto a canvas: a dotted
// face and three one-pixel hands that erase their previous line themselves.
#pragma once

#include "platform/core/Canvas.h"
#include "platform/core/DateTime.h"

#include <cstdint>

namespace sd {

class Dial
{
public:
    Dial(std::int32_t radius, std::int32_t centreX, std::int32_t centreY);

    std::int32_t radius() const { return m_radius; }
    std::int32_t centreX() const { return m_centreX; }
    std::int32_t centreY() const { return m_centreY; }

    void drawFace(Color color, Canvas& canvas) const;
    // Each hand shows the position its previous call computed, then computes
    // the position for value: the display runs one call behind.
    void drawHourHand(Color draw, Color erase, TDateTime value, Canvas& canvas);
    void drawMinuteHand(Color draw, Color erase, TDateTime value, Canvas& canvas);
    void drawSecondHand(Color draw, Color erase, TDateTime value, Canvas& canvas);

private:
    // Where a hand was drawn last and where it goes next, as exact points:
    // they become pixels only when drawn.
    struct HandState
    {
        bool first = true;
        double oldX = 0.0;
        double oldY = 0.0;
        double x = 0.0;
        double y = 0.0;
        double angle = 0.0;
    };
    struct HandKind;

    void drawHand(const HandKind& kind, HandState& hand, Color draw, Color erase, TDateTime value,
                  Canvas& canvas) const;
    void placeHand(const HandKind& kind, HandState& hand, TDateTime value) const;

    std::int32_t m_radius;
    std::int32_t m_centreX;
    std::int32_t m_centreY;
    HandState m_hour;
    HandState m_minute;
    HandState m_second;
};

// Sets (x, y) to the point at angle on the dial's rim, then advances angle by step.
void stepAroundCircle(const Dial& dial, double& x, double& y, double& angle, double step);

} // namespace sd
