#pragma once

#include "skin/core/SkinBitmaps.h"
#include "skin/core/VisualState.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

class QPainter;

namespace skin {

// The three kinds of combo box: an edit field with a drop-down button, a
// drop-down list (a button that shows the current item), and a list always
// open under an edit field, which has no button.
enum class ComboKind { Editable, DropDownList, Simple };

struct ComboLook {
    ComboKind kind = ComboKind::DropDownList;
    VisualState state = VisualState::Normal; // of the drop-down button
    bool enabled = true;
    QSize size; // the whole control
    int scrollBarExtent = 17; // the width of a vertical scroll bar
};

// Where the drop-down button sits in the control.
QRect comboButtonRect(QSize control, int scrollBarExtent);

// The drop-down button: white at rest, the strip's hot or pressed face
// otherwise, with the arrow (grey when disabled).
QImage paintComboButton(const SkinBitmaps &bitmaps, const ComboLook &look);

// The flat look drawn over the control: the frame in the frame colour, a
// white line inside it (the edit field of an editable combo box is white
// throughout instead), and the drop-down button.
void paintComboBox(QPainter &painter, const SkinBitmaps &bitmaps, const ComboLook &look);
// The same with the drop-down button already drawn.
void paintComboBox(QPainter &painter, const QImage &button, const ComboLook &look);

// The whole control as the skin shows it, on white, kept per look at the
// control's current size so that a repaint at rest draws one ready image (the
// current item of a drop-down list is drawn over it).
class ComboPicture {
public:
    const QImage &picture(const SkinBitmaps &bitmaps, const ComboLook &look);

private:
    std::array<QImage, VisualStateCount * 2> m_images;
    QSize m_size;
    int m_extent = 0;
    ComboKind m_kind = ComboKind::DropDownList;
};

// The button state a pointer at `at` asks for. In an editable combo box only
// the button's zone reacts; elsewhere the whole control does.
VisualState comboPointerState(const ComboLook &look, QPoint at, bool leftButtonDown);

} // namespace skin
