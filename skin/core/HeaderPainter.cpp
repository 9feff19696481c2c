/*
 * Tracks which header items are hot or held, and paints the header from the shared strip bitmap.
 * HeaderTracker keeps two indexes plus a per-item look: fullPaint rebuilds every look from the
 * indexes, and pointer events change single looks through show. paintHeader picks each item's face
 * from those looks. HeaderPicture repaints only when the size, orientation, items, looks, font or
 * ratio change.
 */
#include "skin/core/HeaderPainter.h"

#include "skin/core/Drawing.h"

#include <QPainter>

namespace skin {
namespace {

constexpr int FaceWidth = 3;
constexpr int StripHeight = 20;
constexpr int BackgroundColumn = 1;

// Left column of each 3-pixel face in the header strip: normal 0, hot 3, pressed 6.
int faceColumn(VisualState look)
{
    switch (look) {
    case VisualState::Hot:
        return 3;
    case VisualState::Pressed:
        return 6;
    default:
        return 0;
    }
}

} // namespace

int headerItemAt(const std::vector<HeaderItem> &items, int position)
{
    for (int i = 0; i < int(items.size()); ++i) {
        // The end is inclusive, so with items {0, 50} and {50, 30} position 50 maps to item 0.
        if (position >= items[i].start && position <= items[i].start + items[i].length)
            return i;
    }
    return -1;
}

void HeaderTracker::fullPaint(int itemCount)
{
    // Looks are kept only for indexes below the count set here; show ignores any other index, and
    // look reports Normal for it.
    m_looks.assign(std::max(itemCount, 0), VisualState::Normal);
    for (int i = 0; i < int(m_looks.size()); ++i) {
        if (i == m_heldItem)
            m_looks[i] = VisualState::Pressed;
        else if (i == m_hotItem)
            m_looks[i] = VisualState::Hot;
    }
}

void HeaderTracker::show(int item, VisualState look)
{
    if (item >= 0 && item < int(m_looks.size()))
        m_looks[item] = look;
}

VisualState HeaderTracker::look(int item) const
{
    return item >= 0 && item < int(m_looks.size()) ? m_looks[item] : VisualState::Normal;
}

void HeaderTracker::mouseMove(int item, bool leftButtonDown)
{
    m_pointerInside = true;
    const int previous = m_hotItem;
    if (item == previous)
        return;
    if (previous >= 0 && previous != m_heldItem)
        show(previous, VisualState::Normal);
    // While the button is down the hot index does not move; only a return to the held item changes
    // a look.
    if (!leftButtonDown) {
        m_hotItem = item;
        show(item, VisualState::Hot);
    } else if (item == m_heldItem) {
        // Back onto the held item: pressed again; the hot item stays where it was.
        show(item, VisualState::Pressed);
    }
}

void HeaderTracker::press(int item, int itemCount)
{
    if (itemCount <= 0)
        return;
    m_heldItem = item;
    show(item, VisualState::Pressed);
}

void HeaderTracker::release(bool overHeader)
{
    const int held = m_heldItem;
    m_heldItem = -1;
    // With no held item, held is -1 and show ignores it.
    show(held, overHeader ? VisualState::Hot : VisualState::Normal);
}

void HeaderTracker::leave()
{
    const int previous = m_hotItem;
    m_pointerInside = false;
    m_heldItem = -1;
    m_hotItem = -1;
    show(previous, VisualState::Normal);
}

QImage paintHeader(const SkinBitmaps &bitmaps, QSize size, Qt::Orientation orientation,
    const std::vector<HeaderItem> &items, const HeaderTracker &tracker, const QFont &font, qreal ratio)
{
    QImage image = makeSurface(size.width(), size.height());
    if (image.isNull())
        return image;
    // Column 1 of the strip, stretched over the whole image, gives the background behind and
    // beyond the items.
    stretchCopy(
        image, 0, 0, size.width(), size.height(), bitmaps.HeaderStrip, BackgroundColumn, 0, 1, StripHeight);
    auto rectOf = [&](const HeaderItem &item) {
        return orientation == Qt::Horizontal ? QRect(item.start, 0, item.length, size.height())
                                             : QRect(0, item.start, size.width(), item.length);
    };
    for (int i = 0; i < int(items.size()); ++i) {
        const QRect r = rectOf(items[i]);
        // Margins of 1 keep each face's outer columns and rows at one pixel while its middle
        // column stretches across the item.
        drawNineSlice(image, QRect(r.x(), r.y(), r.width(), r.height()), bitmaps.HeaderStrip,
            QRect(faceColumn(tracker.look(i)), 0, FaceWidth, StripHeight), QMargins(1, 1, 1, 1));
    }
    // The texts go on once all faces are in place.
    image = toDevicePixels(image, ratio);
    // The image carries the ratio, so the painter works in logical pixels and the item rectangles
    // need no scaling.
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const HeaderItem &item : items) {
        const QRect r = rectOf(item);
        if (!item.text.isEmpty())
            drawLabel(painter, item.text, r.x(), r.y(), r.width(), r.height());
    }
    painter.end();
    return image;
}

const QImage &HeaderPicture::picture(const SkinBitmaps &bitmaps, QSize size, Qt::Orientation orientation,
    const std::vector<HeaderItem> &items, const HeaderTracker &tracker, const QFont &font, qreal ratio)
{
    // The looks are copied out so that a change made through the tracker invalidates the picture
    // even when the items are unchanged.
    std::vector<VisualState> looks(items.size());
    for (int i = 0; i < int(items.size()); ++i)
        looks[i] = tracker.look(i);
    const bool same = !m_picture.isNull() && size == m_size && orientation == m_orientation
        && items == m_items && looks == m_looks && font == m_font && ratio == m_ratio;
    if (!same) {
        m_picture = paintHeader(bitmaps, size, orientation, items, tracker, font, ratio);
        m_size = size;
        m_orientation = orientation;
        m_items = items;
        m_looks = std::move(looks);
        m_font = font;
        m_ratio = ratio;
    }
    return m_picture;
}

} // namespace skin
