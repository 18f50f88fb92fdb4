// A small analog clock drawn pixel by pixel straight onto a canvas: a dotted
// face and three one-pixel hands that erase their previous line themselves.
#pragma once

#include "platform/core/Canvas.h"
#include "platform/core/DateTime.h"

#include <cstdint>

namespace sd {

class TClockCircle
{
public:
    std::int32_t Radius = 0;
    std::int32_t CenterX = 0;
    std::int32_t CenterY = 0;
    bool FirstHour = true;
    bool FirstMinute = true;
    bool FirstSecond = true;
    double OldHourX = 0.0;
    double OldHourY = 0.0;
    double OldMinuteX = 0.0;
    double OldMinuteY = 0.0;
    double OldSecondX = 0.0;
    double OldSecondY = 0.0;
    double HourX = 0.0;
    double HourY = 0.0;
    double HourAngle = 0.0;
    double MinuteX = 0.0;
    double MinuteY = 0.0;
    double MinuteAngle = 0.0;
    double SecondX = 0.0;
    double SecondY = 0.0;
    double SecondAngle = 0.0;

    void DrawFace(TColor color, TCanvas& canvas);
    // Each hand shows the position its previous call computed, then computes
    // the position for value: the display runs one call behind.
    void DrawHourHand(TColor draw, TColor erase, TDateTime value, TCanvas& canvas);
    void DrawMinuteHand(TColor draw, TColor erase, TDateTime value, TCanvas& canvas);
    void DrawSecondHand(TColor draw, TColor erase, TDateTime value, TCanvas& canvas);

private:
    struct Hand;
    void drawHand(const Hand& hand, TColor draw, TColor erase, TDateTime value, TCanvas& canvas);
    void placeHand(const Hand& hand, TDateTime value);
};

// Sets (x, y) to the point at angle on the circle's rim, then advances angle by step.
void StepAroundCircle(const TClockCircle& circle, double& x, double& y, double& angle, double step);

} // namespace sd
