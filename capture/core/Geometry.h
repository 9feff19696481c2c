#pragma once

#include <QPointF>
#include <QRect>
#include <QSizeF>

#include <array>

namespace capture {

// The selection in screen pixels. Positions are fractional (single precision)
// because the handle arithmetic produces halves.
struct Selection {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float right() const { return left + width; }
    float bottom() const { return top + height; }
    // Strictly inside: the border itself belongs to neither side.
    bool containsStrictly(float x, float y) const
    {
        return x > left && y > top && x < right() && y < bottom();
    }
    bool operator==(const Selection &) const = default;
};

// The selection rounded to whole pixels: left, top, right, bottom (right and
// bottom exclusive), the rectangle that a copy takes.
QRect pixelRect(const Selection &selection);

// The red, green and blue parts of a 0x00BBGGRR colour.
struct ColourParts {
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
};

// Splits a 0x00BBGGRR colour (SplitColor). Division truncates and the
// remainder keeps the dividend's sign, so the invalid colour -1 reads as
// -1, 0, 0.
ColourParts splitColour(qint64 colour);

// Left and top inclusive, right and bottom exclusive; an empty rectangle
// contains nothing.
bool pointInRect(const QRect &rect, int x, int y);

// The eight handles sit around the selection (0 top-left, then clockwise
// pairs: 1 top middle, 2 top-right, 3 left middle, 4 bottom-left, 5 bottom
// middle, 6 bottom-right, 7 right middle). Returns each handle's top-left.
// Handle 2 is pulled in by w/1.5 rather than w/2, where users know it.
std::array<QPointF, 8> handlePlaces(const Selection &selection, QSizeF handleSize);

// The selection's edges frozen when a handle drag starts (EdgeLeft ...
// EdgeBottom).
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// The selection while handle i is dragged with the pointer at `pointer`.
// A step that would give a negative width or height is skipped, so the
// selection keeps its last valid size.
Selection dragHandle(
    int handle, const Edges &edges, const Selection &current, QPointF pointer, QSizeF handleSize);

// Where the toolbar goes: right-aligned to the selection, 4 pixels below it,
// or 4 pixels inside its bottom edge when there is no room below; never left
// of the screen.
QPointF toolbarPosition(const Selection &selection, QSizeF toolbar, float screenHeight);

// The style panel goes 3 pixels below the toolbar, or above it when it would
// leave the screen. Returns the panel's top.
float panelTop(const QRectF &toolbar, float panelHeight, float screenHeight);

// Moves a stroke's end point onto the selection's outermost pixels when it
// lies beyond them.
QPointF clampToSelection(const Selection &selection, QPointF point);

// The selection moved by the pointer: kept on the screen, size unchanged.
Selection movedSelection(
    const Selection &selection, QPointF anchor, QPointF grab, QPointF pointer, QSizeF screen);

// The selection with one edge moved outwards by `pixels` (inwards when
// negative), kept on the screen; a width or height never goes below zero.
Selection resizedSelection(const Selection &selection, Qt::Edge edge, int pixels, QSizeF screen);

// The selection spanned by the anchor and the pointer; unchanged when the
// pointer is level with the anchor on either axis.
Selection spannedSelection(const Selection &current, QPointF anchor, QPointF pointer);

} // namespace capture
