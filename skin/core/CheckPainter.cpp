/*
 * Paints the check-box square and the option-button circle from the skin's glyph and option
 * bitmaps, and caches them per look. paintCheckBox draws a frame and stretches a band of
 * OptionStrip into a hot or pressed box. It then keys in the tick or the partial square from
 * GlyphSheet. paintOptionButton nine-slices the state's circle from OptionStrip with keyed
 * transparency and adds the dot. CheckGlyphs maps each look to a slot and paints that slot's image
 * the first time it is asked for.
 */
#include "skin/core/CheckPainter.h"

#include "common/Units.h"
#include "skin/core/Drawing.h"
#include "skin/core/FrameColours.h"

namespace skin {
namespace {

// Sizes of the glyphs in GlyphSheet and where each column of them starts.
constexpr QSize TickSize(9, 8);
constexpr int SquareSide = 7;
constexpr int SquareRow = 9;
constexpr int DotSide = 5;
constexpr int DotRow = 18;
constexpr int EnabledTickColumn = 0;
constexpr int DisabledTickColumn = 9;
constexpr int EnabledSquareColumn = 1;
constexpr int DisabledSquareColumn = 10;
constexpr int EnabledDotColumn = 2;
constexpr int DisabledDotColumn = 11;

// The middle band of the hot and pressed option circles, which also fills
// the box of a hot or pressed check box.
constexpr QRect HotInterior(1, 17, 11, 5);
constexpr QRect PressedInterior(1, 30, 11, 5);

constexpr int OptionMargin = 5;

// Half the leftover space, rounded half to even. Outer 13 with inner 8 gives 2.5, which rounds to
// 2; inner 7 gives exactly 3.
int centred(int outer, int inner)
{
    return common::roundHalfEven((outer - inner) / 2.0);
}

} // namespace

int checkGlyphTop(int controlHeight, int glyphHeight)
{
    return centred(controlHeight, glyphHeight);
}

QImage paintCheckBox(const SkinBitmaps &bitmaps, const CheckLook &look, QSize size)
{
    const int cw = size.width();
    const int ch = size.height();
    QImage box = makeSurface(cw, ch);
    if (box.isNull())
        return box;
    box.fill(WhiteColour);
    // The disabled square column is the default. Only the enabled branch switches it, and the
    // partial-check square below reads it.
    int squareColumn = DisabledSquareColumn;
    if (look.enabled) {
        frameBox(box, 0, 0, cw, ch, look.state == VisualState::Pressed ? FramePressedColour : FrameColour);
        if (look.state == VisualState::Hot || look.state == VisualState::Pressed) {
            const QRect band = look.state == VisualState::Hot ? HotInterior : PressedInterior;
            // The band is stretched over the box inside its 1-pixel frame, replacing the white
            // fill there.
            stretchCopy(box, 1, 1, cw - 2, ch - 2, bitmaps.OptionStrip, band.x(), band.y(), band.width(),
                band.height());
        }
        if (look.check == Qt::Checked)
            blitTransparent(box, centred(cw, TickSize.width()), centred(ch, TickSize.height()),
                TickSize.width(), TickSize.height(), bitmaps.GlyphSheet, EnabledTickColumn, 0, KeyColour);
        squareColumn = EnabledSquareColumn;
    } else {
        // Disabled: a pale frame round a white box whatever the pointer does.
        frameBox(box, 0, 0, cw, ch, FrameDisabledColour);
        if (look.check == Qt::Checked)
            blitTransparent(box, centred(cw, TickSize.width()), centred(ch, TickSize.height()),
                TickSize.width(), TickSize.height(), bitmaps.GlyphSheet, DisabledTickColumn, 0, KeyColour);
    }
    // The partial square is drawn after either branch, from the column chosen above.
    if (look.check == Qt::PartiallyChecked)
        blitTransparent(box, centred(cw, SquareSide), centred(ch, SquareSide), SquareSide, SquareSide,
            bitmaps.GlyphSheet, squareColumn, SquareRow, KeyColour);
    return box;
}

QImage paintOptionButton(const SkinBitmaps &bitmaps, const CheckLook &look, QSize size)
{
    const int cw = size.width();
    const int ch = size.height();
    if (cw <= 0 || ch <= 0)
        return {};
    // ARGB32 filled transparent, unlike the opaque check-box surface, so keyed corners stay
    // see-through.
    QImage circle(cw, ch, QImage::Format_ARGB32);
    circle.fill(Qt::transparent);
    const int side = kCheckGlyphSize.width();
    const VisualState state = look.enabled ? look.state : VisualState::Disabled;
    // The row band is side * state index. A disabled control always takes the disabled circle,
    // whatever look.state says.
    drawNineSlice(circle, QRect(0, 0, cw, ch), bitmaps.OptionStrip,
        QRect(0, side * indexOf(state), side, side),
        QMargins(OptionMargin, OptionMargin, OptionMargin, OptionMargin), KeyColour);
    if (look.check == Qt::Checked) {
        const int dotColumn = look.enabled ? EnabledDotColumn : DisabledDotColumn;
        blitTransparent(circle, centred(cw, DotSide), centred(ch, DotSide), DotSide, DotSide,
            bitmaps.GlyphSheet, dotColumn, DotRow, KeyColour);
    }
    return circle;
}

CheckGlyphs::CheckGlyphs(const SkinBitmaps &bitmaps)
    : m_bitmaps(bitmaps)
{
}

int CheckGlyphs::slot(const CheckLook &look)
{
    const int check = look.check == Qt::Checked ? 1 : look.check == Qt::PartiallyChecked ? 2 : 0;
    // State index times 3 plus the check (0 unchecked, 1 checked, 2 partial), doubled, plus 1 when
    // enabled. For example, state index 1, checked and enabled gives (1*3+1)*2+1 = 9.
    return (indexOf(look.state) * 3 + check) * 2 + (look.enabled ? 1 : 0);
}

const QImage &CheckGlyphs::box(const CheckLook &look)
{
    QImage &image = m_boxes[slot(look)];
    // Each slot is painted once and never dropped, from the copy of the bitmaps taken at
    // construction.
    if (image.isNull())
        image = paintCheckBox(m_bitmaps, look);
    return image;
}

const QImage &CheckGlyphs::circle(const CheckLook &look)
{
    QImage &image = m_circles[slot(look)];
    if (image.isNull())
        // Premultiplied: the form Qt lays over a background fastest.
        image = paintOptionButton(m_bitmaps, look).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace skin
