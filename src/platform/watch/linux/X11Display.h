// The X display the program's window is on, and Xlib's errors held back.
#pragma once

typedef struct _XDisplay Display;

namespace sd {

// Qt's own connection where it runs on X11 (the xcb platform), else null.
Display* qtX11Display();

// While it lives, X errors (a window gone while its properties are read)
// are dropped rather than end the program through Xlib's default handler.
class IgnoredX11Errors final
{
public:
    explicit IgnoredX11Errors(Display* display);
    ~IgnoredX11Errors();
    IgnoredX11Errors(const IgnoredX11Errors&) = delete;
    IgnoredX11Errors& operator=(const IgnoredX11Errors&) = delete;

private:
    Display* m_display;
    // Xlib's handler type, kept without Xlib's header.
    void (*m_previous)();
};

} // namespace sd
