#pragma once

#include <QImage>

#include <memory>
#include <thread>

namespace capture {

// Reads the whole X screen on a thread of its own, started before the rest
// of the program is set up, so that the picture is ready about when the
// window is. It talks to the X server over its own connection; screens whose
// pixels are not 32-bit BGRX give no picture, and the caller grabs through
// Qt instead.
class X11ScreenGrab {
public:
    // Starts reading when the program will draw through X and no Wayland
    // desktop is around (where the screen must be asked for instead).
    static std::unique_ptr<X11ScreenGrab> startIfOnX11();

    explicit X11ScreenGrab(const char *display);
    ~X11ScreenGrab();
    X11ScreenGrab(const X11ScreenGrab &) = delete;
    X11ScreenGrab &operator=(const X11ScreenGrab &) = delete;

    // Waits for the reading to end. The root window, one image pixel per
    // screen pixel, in RGB32; null when it could not be read.
    QImage take();

private:
    void read(const char *display);

    QImage m_picture;
    // Last: it starts in the constructor and writes the picture.
    std::thread m_reader;
};

} // namespace capture
