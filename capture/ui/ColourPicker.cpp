#include "capture/ui/ColourPicker.h"

#include "capture/ui/Colours.h"

#include <QMouseEvent>
#include <QPainter>

namespace capture {

namespace {
// Layout of the colour section, in pixels.
const QSize kSize(161, 29);
const QRectF kCurrent(1.3, 0, 28, 28);
const double kSwatchSize = 13.3;
const double kSwatchLeft = 32, kSwatchStep = 16, kSecondRowTop = 14.7;

const unsigned kPalette[16] = {0x000000, 0x808080, 0x0000C0, 0x00C0C0, 0x008000, 0x800000, 0x800080, 0x808000,
    0xFFFFFF, 0xC0C0C0, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF0000, 0xFF00FF, 0xFFFF00};
const unsigned kStartColour = 0x0000FF; // red
} // namespace

ColourPicker::ColourPicker(QWidget *parent)
    : QWidget(parent)
    , m_colour(fromBgr(kStartColour))
{
    setFixedSize(kSize);
    setMouseTracking(true);
}

QColor ColourPicker::swatchColour(int i) const
{
    return i >= 0 && i < 16 ? fromBgr(kPalette[i]) : m_colour;
}

QRectF ColourPicker::swatchRect(int i) const
{
    if (i == 16)
        return kCurrent;
    return QRectF(kSwatchLeft + kSwatchStep * (i % 8), i < 8 ? 0 : kSecondRowTop, kSwatchSize, kSwatchSize);
}

int ColourPicker::swatchAt(QPointF p) const
{
    for (int i = 0; i <= 16; ++i) {
        if (swatchRect(i).contains(p))
            return i;
    }
    return -1;
}

void ColourPicker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colours::kToolbarBack);
    p.fillRect(kCurrent, m_colour);
    for (int i = 0; i < 16; ++i) {
        const QRectF r = swatchRect(i);
        p.fillRect(r, swatchColour(i));
        if (m_bordered[size_t(i)]) {
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
}

void ColourPicker::mouseMoveEvent(QMouseEvent *event)
{
    const int i = swatchAt(event->position());
    if (i < 0 || i == 16)
        m_bordered.reset();
    else
        m_bordered.set(size_t(i));
    update();
}

void ColourPicker::mousePressEvent(QMouseEvent *event)
{
    m_pressed = swatchAt(event->position());
}

void ColourPicker::mouseReleaseEvent(QMouseEvent *)
{
    // The release counts for the swatch that took the press, wherever the
    // pointer is by then.
    const int i = m_pressed;
    m_pressed = -1;
    if (i >= 0 && i < 16) {
        m_colour = swatchColour(i);
        update();
    }
}

} // namespace capture
