/*
 * Skins a check box or option button: it turns mouse, key and focus events into a shown state and
 * paints the control itself. handle() maps events to showState(), which stores the state and asks
 * for an update only when the state changes or is forced. The paint that follows is taken by
 * paintOver(), which builds a CheckLook from the stored state and from the button's enabled and
 * check values. It then draws the style's caption and focus frame, and the matching glyph at the
 * left edge. Every event except paint and hover still reaches the control, so its clicking and
 * toggling work unchanged.
 */
#include "skin/ui/CheckSkin.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "skin/core/Drawing.h"

namespace skin {

CheckSkin::CheckSkin(QAbstractButton *button, const SkinBitmaps &bitmaps, Shape shape)
    : ControlSkin(button)
    , m_glyphs(bitmaps)
    , m_shape(shape)
{
    // Every move over the control is seen, not only those with a button held.
    button->setMouseTracking(true);
}

QAbstractButton *CheckSkin::button() const
{
    // The widget was given as a QAbstractButton in the constructor, so the downcast holds while
    // the widget lives.
    return static_cast<QAbstractButton *>(widget());
}

void CheckSkin::showState(VisualState state, bool force)
{
    // Without force, asking again for the state already shown costs nothing; a forced call
    // repaints even when the state has not changed.
    if (state == m_shownState && !force)
        return;
    m_shownState = state;
    // widget() is null once the control is destroyed, so a late call still stores the state but
    // paints nothing.
    if (widget())
        widget()->update();
}

void CheckSkin::paintOver()
{
    QAbstractButton *control = button();
    CheckLook look;
    look.state = m_shownState;
    look.enabled = control->isEnabled();
    // Only QCheckBox has a partly checked state. Other buttons map checked to Checked and anything
    // else to Unchecked.
    if (const auto *check = qobject_cast<const QCheckBox *>(control))
        look.check = check->checkState();
    else
        look.check = control->isChecked() ? Qt::Checked : Qt::Unchecked;
    const bool box = m_shape == Shape::Box;
    const QImage &glyph = box ? m_glyphs.box(look) : m_glyphs.circle(look);

    // The caption and the focus mark as the style draws them, but not the
    // style's own indicator: nothing is drawn where the box or circle goes
    // but the glyph, so what lies behind the control (its parent's
    // background or picture) shows round it and in the circle's corners.
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = control->text();
    option.icon = control->icon();
    option.iconSize = control->iconSize();
    // The style flags follow the button's down and check states, so the label and focus frame are
    // drawn as they would be for the control itself.
    if (control->isDown())
        option.state |= QStyle::State_Sunken;
    option.state |= look.check == Qt::Checked ? QStyle::State_On
        : look.check == Qt::PartiallyChecked  ? QStyle::State_NoChange
                                              : QStyle::State_Off;
    QStylePainter painter(control);
    QStyleOptionButton caption = option;
    // The caption goes in the contents rectangle the style keeps beside its indicator, so the text
    // stays where the style would put it.
    caption.rect = control->style()->subElementRect(
        box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, control);
    painter.drawControl(box ? QStyle::CE_CheckBoxLabel : QStyle::CE_RadioButtonLabel, caption);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = control->style()->subElementRect(
            box ? QStyle::SE_CheckBoxFocusRect : QStyle::SE_RadioButtonFocusRect, &option, control);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    // The glyph goes at x 0, with its top taken from checkGlyphTop for the control's height. It is
    // converted to the control's device pixel ratio first.
    painter.drawImage(
        0, checkGlyphTop(control->height()), m_screenGlyph.of(glyph, control->devicePixelRatio()));
}

bool CheckSkin::handle(QEvent *event)
{
    if (isHoverEvent(event))
        return true;
    switch (event->type()) {
    case QEvent::Paint:
        paintOver();
        // Returning true keeps the control's own paint from running, so the style's indicator
        // never appears.
        return true;
    case QEvent::MouseMove: {
        m_pointerInside = true;
        const bool held = static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton;
        // Forced, so every move repaints. A move with the left button held shows pressed, for
        // example when the pointer is dragged back onto the control after a press.
        showState(held ? VisualState::Pressed : VisualState::Hot, true);
        return false;
    }
    case QEvent::Leave:
        m_pointerInside = false;
        showState(VisualState::Normal, false);
        return false;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            showState(VisualState::Pressed, false);
        return false;
    case QEvent::MouseButtonRelease:
        // The group refresh that follows is the engine's.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            showState(VisualState::Normal, false);
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Space presses and releases the button from the keyboard. Auto-repeat is ignored, so a
        // held key does not flip between pressed and normal.
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat())
            showState(event->type() == QEvent::KeyPress ? VisualState::Pressed : VisualState::Normal, false);
        return false;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Only circles react to a focus change, and they are forced back to normal.
        if (m_shape == Shape::Circle)
            showState(VisualState::Normal, true);
        return false;
    default:
        return false;
    }
}

} // namespace skin
