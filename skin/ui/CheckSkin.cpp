#include "skin/ui/CheckSkin.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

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
    return static_cast<QAbstractButton *>(widget());
}

void CheckSkin::showState(VisualState state, bool force)
{
    if (state == m_shownState && !force)
        return;
    m_shownState = state;
    if (widget())
        widget()->update();
}

void CheckSkin::paintOver(QEvent *paintEvent)
{
    defaultPaint(paintEvent);
    QAbstractButton *control = button();
    CheckLook look;
    look.state = m_shownState;
    look.enabled = control->isEnabled();
    if (const auto *check = qobject_cast<const QCheckBox *>(control))
        look.check = check->checkState();
    else
        look.check = control->isChecked() ? Qt::Checked : Qt::Unchecked;
    const QImage &glyph = m_shape == Shape::Box ? m_glyphs.box(look) : m_glyphs.circle(look);

    QPainter painter(control);
    // The style's own indicator may be larger than the glyph: clear it first
    // so none of it shows round the edges.
    QStyleOptionButton option;
    option.initFrom(control);
    const QRect indicator = control->style()->subElementRect(
        m_shape == Shape::Box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option,
        control);
    painter.fillRect(indicator, control->palette().color(control->backgroundRole()));
    painter.drawImage(0, CheckGlyphTop(control->height()), glyph);
}

bool CheckSkin::handle(QEvent *event)
{
    if (isHoverEvent(event))
        return true;
    switch (event->type()) {
    case QEvent::Paint:
        paintOver(event);
        return true;
    case QEvent::MouseMove: {
        m_pointerInside = true;
        const bool held = static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton;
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
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat())
            showState(event->type() == QEvent::KeyPress ? VisualState::Pressed : VisualState::Normal, false);
        return false;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (m_shape == Shape::Circle)
            showState(VisualState::Normal, true);
        return false;
    default:
        return false;
    }
}

} // namespace skin
