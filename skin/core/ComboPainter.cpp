/*
 * Paints a skinned combo box: an outer frame, an inner frame for kinds that are not editable, and
 * a drop-down button at the right edge. paintComboButton builds the button from a hot or pressed
 * face of ComboStrip and an arrow. paintComboBox lays the frame and button onto a painter.
 * ComboPicture keeps one whole-control picture per state and enabled flag, and clears them all
 * when size, scroll-bar extent or kind change. comboPointerState picks the state the pointer
 * gives.
 */
#include "skin/core/ComboPainter.h"

#include "common/Units.h"
#include "skin/core/Drawing.h"
#include "skin/core/FrameColours.h"

#include <QPainter>

namespace skin {
namespace {

constexpr QRect HotFace(0, 0, 4, 18);
constexpr QRect PressedFace(4, 0, 4, 18);
constexpr QRect EnabledArrow(8, 0, 7, 4);
constexpr QRect DisabledArrow(8, 4, 7, 4);

} // namespace

QRect comboButtonRect(QSize control, int scrollBarExtent)
{
    // The button is extent + 1 wide, ends 2 pixels short of the right edge and is inset 1 at top
    // and bottom. For width 100 and extent 17 it spans x 81 to 98, leaving x 99 to the frame.
    return QRect(control.width() - scrollBarExtent - 2, 1, scrollBarExtent + 1, control.height() - 2);
}

QImage paintComboButton(const SkinBitmaps &bitmaps, const ComboLook &look)
{
    const int cxv = look.scrollBarExtent;
    const int h = look.size.height();
    QImage button = makeSurface(cxv + 1, h - 2);
    if (button.isNull())
        return button;
    if (look.state == VisualState::Hot || look.state == VisualState::Pressed) {
        const QRect face = look.state == VisualState::Hot ? HotFace : PressedFace;
        drawNineSlice(button, QRect(0, 0, button.width(), button.height()), bitmaps.ComboStrip,
            QRect(face.x(), face.y(), face.width(), face.height()), QMargins(2, 1, 1, 1));
    } else {
        button.fill(WhiteColour);
    }
    const QRect arrow = look.enabled ? EnabledArrow : DisabledArrow;
    // Offsets centre a 6-pixel box, half to even. Extent 17 and height 22 give (17-6)/2 = 5.5,
    // rounded to 6, and (22-6)/2 = 8.
    blitTransparent(button, common::roundHalfEven((cxv - 6) / 2.0), common::roundHalfEven((h - 6) / 2.0),
        arrow.width(), arrow.height(), bitmaps.ComboStrip, arrow.x(), arrow.y(), KeyColour);
    return button;
}

void paintComboBox(QPainter &painter, const SkinBitmaps &bitmaps, const ComboLook &look)
{
    // The Simple kind gets a null button, so only its frames are drawn.
    paintComboBox(painter, look.kind == ComboKind::Simple ? QImage() : paintComboButton(bitmaps, look), look);
}

void paintComboBox(QPainter &painter, const QImage &button, const ComboLook &look)
{
    const QRect outer(QPoint(0, 0), look.size);
    // Only editable combos are filled here; the others get a second, inner frame instead.
    if (look.kind == ComboKind::Editable)
        painter.fillRect(outer, QColor::fromRgb(WhiteColour));
    frameBox(painter, outer, QColor::fromRgb(frameColour(look.enabled)));
    if (look.kind != ComboKind::Editable)
        frameBox(painter, outer.adjusted(1, 1, -1, -1), QColor::fromRgb(WhiteColour));
    if (look.kind == ComboKind::Simple || button.isNull())
        return;
    painter.drawImage(comboButtonRect(look.size, look.scrollBarExtent).topLeft(), button);
}

const QImage &ComboPicture::picture(const SkinBitmaps &bitmaps, const ComboLook &look)
{
    if (look.size != m_size || look.scrollBarExtent != m_extent || look.kind != m_kind) {
        m_images = {};
        m_size = look.size;
        m_extent = look.scrollBarExtent;
        m_kind = look.kind;
    }
    // Two slots per state, the odd one for enabled.
    QImage &image = m_images[indexOf(look.state) * 2 + (look.enabled ? 1 : 0)];
    // An empty size leaves the slot null; otherwise the picture is drawn over a filled surface.
    if (image.isNull() && !look.size.isEmpty()) {
        image = makeSurface(look.size.width(), look.size.height());
        image.fill(WhiteColour);
        QPainter painter(&image);
        paintComboBox(painter, bitmaps, look);
    }
    return image;
}

VisualState comboPointerState(const ComboLook &look, QPoint at, bool leftButtonDown)
{
    if (look.kind == ComboKind::Editable) {
        const int w = look.size.width();
        const int h = look.size.height();
        // Editable combos react only over the button zone, x from w - extent - 2 to w - 2 and y
        // from 2 to h - 2, and are Normal elsewhere. Other kinds get Hot or Pressed at any point
        // passed in.
        const bool inZone
            = at.x() >= w - look.scrollBarExtent - 2 && at.x() <= w - 2 && at.y() >= 2 && at.y() <= h - 2;
        if (!inZone)
            return VisualState::Normal;
    }
    return leftButtonDown ? VisualState::Pressed : VisualState::Hot;
}

} // namespace skin
