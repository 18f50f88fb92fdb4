// The drawing surface the dial draws on: exactly the four operations it uses.
#pragma once

#include <cstdint>

namespace sd {

using Color = std::uint32_t;

constexpr Color BlackColor = 0x00000000;
// A system colour: top bit set, the system colour index in the low byte. The
// surface draws it in the window's own background colour at the time it draws.
constexpr Color WindowColor = 0x8000000F;
// The system's text colour, drawn in the colour of the window's text.
constexpr Color WindowTextColor = 0x80000008;

class Canvas
{
public:
    virtual ~Canvas() = default;

    // Makes (x, y) the current position; draws nothing.
    virtual void moveTo(int x, int y) = 0;
    // Later lines are drawn in this colour.
    virtual void setPenColor(Color color) = 0;
    // A solid one-pixel line from the current position to (x, y) that leaves out
    // (x, y) itself; the same two end pixels always set the same pixels. (x, y)
    // becomes the current position.
    virtual void lineTo(int x, int y) = 0;
    // Sets the one pixel (x, y).
    virtual void setPixel(int x, int y, Color color) = 0;
};

} // namespace sd
