/*
 * Skins a combo box by painting one picture of its frame and drop-down button, chosen by the shown
 * state; for combo boxes that are not editable, the current item is drawn on top. Mouse events go
 * through comboPointerState() with the current look to pick normal, hot or pressed. showState()
 * turns any state into pressed while the list's window is visible. A left release calls
 * listClosed(), which checks where the cursor is now, and leave, move and resize return the button
 * to normal. Every event except paint and hover still reaches the combo box, so it opens and edits
 * as usual.
 */
#include "skin/ui/ComboSkin.h"

#include "skin/core/Drawing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace skin {

ComboSkin::ComboSkin(QComboBox *combo, const SkinBitmaps &bitmaps)
    : ControlSkin(combo)
    , m_bitmaps(bitmaps)
{
    combo->setMouseTracking(true);
}

QComboBox *ComboSkin::combo() const
{
    return static_cast<QComboBox *>(widget());
}

bool ComboSkin::listOpen() const
{
    // The list's window is made on first use; asking the combo box for its
    // view would make it early.
    for (QWidget *child : combo()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Any visible window among the direct children counts as the open list.
        if (child->isWindow() && child->isVisible())
            return true;
    }
    return false;
}

ComboLook ComboSkin::look() const
{
    ComboLook look;
    look.kind = combo()->isEditable() ? ComboKind::Editable : ComboKind::DropDownList;
    look.state = m_shownState;
    look.enabled = combo()->isEnabled();
    look.size = combo()->size();
    look.scrollBarExtent = combo()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo());
    return look;
}

void ComboSkin::showState(VisualState state, bool force)
{
    // The list check comes before the comparison, so an open list forces pressed and skips the
    // repaint when pressed is already shown.
    if (widget() && listOpen())
        state = VisualState::Pressed;
    if (state == m_shownState && !force)
        return;
    m_shownState = state;
    if (widget())
        widget()->update();
}

void ComboSkin::pointerLeft()
{
    m_pointerInside = false;
    showState(VisualState::Normal, false);
}

void ComboSkin::listClosed()
{
    if (!widget())
        return;
    // The cursor position is read afresh, since the release need not come with a move over the
    // control. A child such as the edit field counts as over the control.
    const QWidget *under = QApplication::widgetAt(QCursor::pos());
    const bool over = under && (under == combo() || combo()->isAncestorOf(under));
    showState(over ? VisualState::Hot : VisualState::Normal, false);
}

void ComboSkin::paintCurrentItem(QPainter &painter)
{
    // The drop-down list shows its current item on white, highlighted while
    // it has the focus, instead of the style's raised button.
    QStyleOptionComboBox option;
    option.initFrom(combo());
    // With editable false, the style draws the label as it would for a plain drop-down list.
    option.editable = false;
    option.frame = combo()->hasFrame();
    option.currentText = combo()->currentText();
    option.currentIcon = combo()->itemIcon(combo()->currentIndex());
    option.iconSize = combo()->iconSize();
    option.subControls = QStyle::SC_All;
    const QRect field = combo()->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo());
    // The field is highlighted only while the combo box has the focus and the list is closed.
    if (combo()->hasFocus() && !listOpen()) {
        painter.fillRect(field, option.palette.color(QPalette::Highlight));
        option.palette.setColor(QPalette::ButtonText, option.palette.color(QPalette::HighlightedText));
    }
    combo()->style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, combo());
}

void ComboSkin::paint(QEvent *)
{
    // Set directly, without an update, since this already is the paint; the picture shows pressed
    // whenever the list is open.
    if (listOpen())
        m_shownState = VisualState::Pressed;
    const ComboLook current = look();
    // picture() gives the image for this look, and m_screenPicture converts it to the combo box's
    // device pixel ratio.
    const QImage &picture = m_picture.picture(m_bitmaps, current);
    QPainter painter(combo());
    painter.drawImage(0, 0, m_screenPicture.of(picture, combo()->devicePixelRatio()));
    // An editable combo box shows its own edit field, so no current item is drawn over it.
    if (current.kind != ComboKind::Editable)
        paintCurrentItem(painter);
}

bool ComboSkin::handle(QEvent *event)
{
    if (isHoverEvent(event))
        return true;
    switch (event->type()) {
    case QEvent::Paint:
        paint(event);
        // Returning true keeps the style's own combo box drawing from running.
        return true;
    case QEvent::MouseMove: {
        m_pointerInside = true;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        showState(
            comboPointerState(look(), mouse->position().toPoint(), mouse->buttons() & Qt::LeftButton), false);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A press shows pressed only where comboPointerState() says the left button would press. A
        // double click is treated like a press.
        if (mouse->button() == Qt::LeftButton
            && comboPointerState(look(), mouse->position().toPoint(), true) == VisualState::Pressed)
            showState(VisualState::Pressed, false);
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            listClosed();
        return false;
    case QEvent::Leave:
        pointerLeft();
        return false;
    case QEvent::Move:
    case QEvent::Resize:
        // After a move or resize, the button returns to normal until the next pointer move sets it
        // again.
        showState(VisualState::Normal, false);
        return false;
    default:
        return false;
    }
}

} // namespace skin
