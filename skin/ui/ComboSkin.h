#pragma once

#include "skin/core/ComboPainter.h"
#include "skin/core/Drawing.h"
#include "skin/ui/ControlSkin.h"

class QComboBox;

namespace skin {

// Combo boxes: a flat frame and a drop-down button that turns hot under the
// pointer and pressed while held or while the list is open.
class ComboSkin : public ControlSkin {
public:
    ComboSkin(QComboBox *combo, const SkinBitmaps &bitmaps);

    bool handle(QEvent *event) override;

    // Shows the button in a state (pressed whatever is asked while the list is
    // open); without force, only when that differs from the state shown.
    // PaintComboButton.
    void showState(VisualState state, bool force);
    // The list closed: the button is hot when the pointer is over the control.
    void listClosed();
    // The pointer left the control, or went onto its edit field, which is a
    // control of its own.
    void pointerLeft();

    VisualState shownState() const { return m_shownState; }
    bool pointerInside() const { return m_pointerInside; }
    ComboLook look() const;

private:
    QComboBox *combo() const;
    bool listOpen() const;
    void paint(QEvent *paintEvent);
    void paintCurrentItem(QPainter &painter);

    SkinBitmaps m_bitmaps;
    ComboPicture m_picture;
    // The picture in the screen's device pixels.
    ScreenImage m_screenPicture;
    // The drop-down button's look last asked for. // OLDSTATE
    VisualState m_shownState = VisualState::Normal;
    // The pointer is inside the control. // MOUSEFLAG
    bool m_pointerInside = false;
};

} // namespace skin
