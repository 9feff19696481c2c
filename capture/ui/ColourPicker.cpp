/*
 * Draws the style panel's colour section and keeps the current colour. Indices 0..15 are the
 * palette swatches, in two rows of eight, and 16 is the current-colour box. swatchRect gives every
 * index its place and swatchAt searches those places, so painting, hover borders, tooltips and
 * clicks all share one layout. A press only records the swatch; the release applies it through
 * pressButton, which ignores 16 and -1.
 */
#include "capture/ui/ColourPicker.h"

#include "capture/ui/Colours.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace capture {

namespace {
// Layout of the colour section, in pixels.
const QSize kSize(161, 29);
const QRectF kCurrent(1.3, 0, 28, 28);
const double kSwatchSize = 13.3;
const double kSwatchLeft = 32, kSwatchStep = 16, kSecondRowTop = 14.7;

// Values are 0x00BBGGRR and are read through fromBgr, like kStartColour.
const unsigned kPalette[16] = {0x000000, 0x808080, 0x0000C0, 0x00C0C0, 0x008000, 0x800000, 0x800080, 0x808000,
    0xFFFFFF, 0xC0C0C0, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF0000, 0xFF00FF, 0xFFFF00};
const unsigned kStartColour = 0x0000FF; // red
const char *const kColourNames[16] = {"黑色", "灰色", "深红色", "橄榄色", "深绿色", "藏青色", "紫色",
    "蓝绿色", "白色", "银色", "红色", "黄色", "绿色", "蓝色", "品红色", "青色"};
} // namespace

ColourPicker::ColourPicker(QWidget *parent)
    : ButtonStrip(parent)
    , m_colour(fromBgr(kStartColour))
{
    setFixedSize(kSize);
    setMouseTracking(true);
}

QColor ColourPicker::swatchColour(int i) const
{
    // Any index outside 0..15, 16 included, gives the current colour.
    return i >= 0 && i < 16 ? fromBgr(kPalette[i]) : m_colour;
}

QRectF ColourPicker::swatchRect(int i) const
{
    if (i == 16)
        return kCurrent;
    // Swatch 10, for example, sits in column 10 % 8 = 2, so left = 32 + 16 * 2 = 64, in the second
    // row at 14.7, as a 13.3-pixel square.
    return QRectF(kSwatchLeft + kSwatchStep * (i % 8), i < 8 ? 0 : kSecondRowTop, kSwatchSize, kSwatchSize);
}

QString ColourPicker::buttonName(int i) const
{
    return QString::fromUtf8(kColourNames[i]);
}

QRect ColourPicker::buttonBox(int i) const
{
    return swatchRect(i).toAlignedRect();
}

void ColourPicker::pressButton(int i)
{
    if (i >= 0 && i < 16) {
        m_colour = swatchColour(i);
        update();
    }
}

int ColourPicker::neighbour(int i, int key) const
{
    // Two rows of eight.
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Both keys swap rows in the same column: 3 goes to 11, and 11 goes to 19 % 16 = 3.
        return (i + 8) % 16;
    default:
        return ButtonStrip::neighbour(i, key);
    }
}

bool ColourPicker::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int i = swatchAt(help->pos());
        if (i >= 0 && i < 16)
            QToolTip::showText(help->globalPos(), buttonName(i), this, buttonBox(i));
        else
            QToolTip::hideText();
        // The event counts as handled whether or not a tooltip was shown.
        return true;
    }
    return ButtonStrip::event(event);
}

int ColourPicker::swatchAt(QPointF p) const
{
    // The loop runs through 16 so the current-colour box is found too; it lies left of the
    // swatches, so no point matches two boxes.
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
    paintFocusMark(p);
}

void ColourPicker::mouseMoveEvent(QMouseEvent *event)
{
    const int i = swatchAt(event->position());
    // Borders pile up while the pointer moves from swatch to swatch and are all cleared together
    // only over the background or the current colour.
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
    // A press that began on the current colour or the background gives 16 or -1 here, which
    // pressButton ignores.
    pressButton(i);
}

} // namespace capture
