#include "capture/core/X11ScreenGrab.h"

#include "common/WaylandDesktop.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace capture {

namespace {

// Whether Qt will pick its X11 plugin: nothing asked for, or xcb first.
bool qtWillUseX11()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !*platform)
        return true;
    return std::strncmp(platform, "xcb", 3) == 0 && (platform[3] == '\0' || platform[3] == ';');
}

const xcb_visualtype_t *rootVisual(const xcb_screen_t *screen)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen->root_visual)
                return visuals.data;
        }
    }
    return nullptr;
}

// Whether the root window's pixels arrive as the bytes of QImage's RGB32 on
// this machine: 32 bits a pixel, blue in the lowest byte, in our byte order.
bool pixelsAreRgb32(const xcb_setup_t *setup, const xcb_screen_t *screen)
{
    const bool serverLittleEndian = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    if (serverLittleEndian != (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) || screen->root_depth != 24)
        return false;
    bool thirtyTwoBits = false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == 24)
            thirtyTwoBits = formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
    }
    const xcb_visualtype_t *visual = rootVisual(screen);
    return thirtyTwoBits && visual && visual->red_mask == 0xff0000 && visual->green_mask == 0xff00
        && visual->blue_mask == 0xff;
}

// Rows asked for at a time: the server then never holds a whole screen for
// us, and answers Qt's own requests between two bands.
constexpr int kBandBytes = 1 << 20;

xcb_get_image_cookie_t askForBand(
    xcb_connection_t *connection, xcb_window_t root, int top, int rows, int width)
{
    return xcb_get_image(
        connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, qint16(top), quint16(width), quint16(rows), ~0u);
}

QImage readInBands(xcb_connection_t *connection, xcb_window_t root, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    const int bandRows = std::max(1, kBandBytes / (width * 4));
    // One band is always on its way while the one before is copied.
    xcb_get_image_cookie_t next = askForBand(connection, root, 0, std::min(bandRows, height), width);
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        const xcb_get_image_cookie_t current = next;
        if (top + rows < height)
            next = askForBand(connection, root, top + rows, std::min(bandRows, height - top - rows), width);
        xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, current, nullptr);
        if (!reply || xcb_get_image_data_length(reply) < rows * width * 4) {
            std::free(reply);
            // Collect the answer still on its way before giving up.
            if (top + rows < height)
                std::free(xcb_get_image_reply(connection, next, nullptr));
            return {};
        }
        const auto *from = reinterpret_cast<const quint32 *>(xcb_get_image_data(reply));
        for (int y = 0; y < rows; ++y) {
            auto *to = reinterpret_cast<quint32 *>(picture.scanLine(top + y));
            // RGB32 wants the fourth byte opaque; to X it is padding.
            for (int x = 0; x < width; ++x)
                to[x] = from[x] | 0xff000000u;
            from += width;
        }
        std::free(reply);
    }
    return picture;
}

} // namespace

std::unique_ptr<X11ScreenGrab> X11ScreenGrab::startIfOnX11()
{
    // On a Wayland desktop the screen comes from its portal instead.
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display || common::onWaylandDesktop() || !qtWillUseX11())
        return nullptr;
    return std::make_unique<X11ScreenGrab>(display);
}

X11ScreenGrab::X11ScreenGrab(const char *display)
    : m_reader([this, name = std::string(display)] { read(name.c_str()); })
{
}

X11ScreenGrab::~X11ScreenGrab()
{
    if (m_reader.joinable())
        m_reader.join();
}

QImage X11ScreenGrab::take()
{
    if (m_reader.joinable())
        m_reader.join();
    return std::move(m_picture);
}

void X11ScreenGrab::read(const char *display)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(display, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const xcb_screen_t *screen = nullptr;
    for (auto roots = xcb_setup_roots_iterator(setup); roots.rem; xcb_screen_next(&roots), --screenNumber) {
        if (screenNumber == 0)
            screen = roots.data;
    }
    if (screen && pixelsAreRgb32(setup, screen)) {
        const int width = screen->width_in_pixels;
        const int height = screen->height_in_pixels;
        m_picture = readInBands(connection, screen->root, width, height);
    }
    xcb_disconnect(connection);
}

} // namespace capture
