#pragma once

#include "skin/core/SkinBitmaps.h"
#include "skin/core/VisualState.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

namespace skin {

// One item of a header: where it starts and how long it is along the header
// (x for a horizontal header, y for a vertical one), and its text.
struct HeaderItem {
    int start = 0;
    int length = 0;
    QString text;

    bool operator==(const HeaderItem &) const = default;
};

// The item under a position along the header: the first, in index order,
// whose start and end (both included) take in the position; -1 for none. A
// position on the border between two items belongs to the lower index.
int headerItemAt(const std::vector<HeaderItem> &items, int position);

// Which item is held with the left button and which is hot, and the look
// each item was last drawn in. A full paint draws every item from the two
// indexes; pointer moves, presses, releases and leaving redraw single items.
class HeaderTracker {
public:
    // The look of every item from the indexes: held is pressed, hot is hot.
    void fullPaint(int itemCount);
    void mouseMove(int item, bool leftButtonDown);
    // Ignored on a header without items.
    void press(int item, int itemCount);
    // `overHeader`: the pointer is over the header when the button goes up.
    void release(bool overHeader);
    void leave();

    int heldItem() const { return m_heldItem; }
    int hotItem() const { return m_hotItem; }
    bool pointerInside() const { return m_pointerInside; }
    VisualState look(int item) const;

private:
    void show(int item, VisualState look);

    // The item held down with the left button, -1 for none. // HDINDEX
    int m_heldItem = -1;
    // The item under the pointer, -1 for none. // HMINDEX
    int m_hotItem = -1;
    // The pointer is inside the header. // MOUSEFLAG
    bool m_pointerInside = false;
    std::vector<VisualState> m_looks;
};

// The whole header: the stretched background, then every item's face in its
// look with its text centred on it in black. `ratio` is the screen's device
// pixels per pixel: the faces are repeated to it and the texts drawn at it.
QImage paintHeader(const SkinBitmaps &bitmaps, QSize size, Qt::Orientation orientation,
    const std::vector<HeaderItem> &items, const HeaderTracker &tracker, const QFont &font, qreal ratio = 1.0);

// The last header picture drawn and what it was drawn from: a repaint that
// changes nothing is one copy of it.
class HeaderPicture {
public:
    const QImage &picture(const SkinBitmaps &bitmaps, QSize size, Qt::Orientation orientation,
        const std::vector<HeaderItem> &items, const HeaderTracker &tracker, const QFont &font, qreal ratio);

private:
    QImage m_picture;
    QSize m_size;
    Qt::Orientation m_orientation = Qt::Horizontal;
    std::vector<HeaderItem> m_items;
    std::vector<VisualState> m_looks;
    QFont m_font;
    qreal m_ratio = 0;
};

} // namespace skin
