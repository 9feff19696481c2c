/*
 * Turns a QLabel into a clickable picture or caption and, once makeOperable is called, a keyboard
 * and accessibility control. Mouse handlers report a press, a click (release inside the label), a
 * drag (move with a button held, in screen coordinates) and the pointer entering. An operable
 * label takes Tab focus, paints a dotted focus mark only for keyboard-like focus reasons, and
 * treats Return, Enter or Space as a click through activate. A private accessible interface reads
 * role, name and operability from the label on every query, and installPictureLabelAccessibility
 * registers its factory once.
 */
#include "launcher/ui/PictureLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace launcher {

PictureLabel::PictureLabel(const QString &name, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(name);
    // Tracking delivers moves with no button held too, so they are accepted here rather than
    // reaching the parent.
    setMouseTracking(true);
}

void PictureLabel::makeOperable(QAccessible::Role role, const QString &name, bool inTabOrder)
{
    m_operable = true;
    m_role = role;
    // An empty name keeps any existing accessible name; spokenName falls back to text, then
    // tooltip.
    if (!name.isEmpty())
        setAccessibleName(name);
    // Tab only: a click must not move the focus (and its mark) here.
    setFocusPolicy(inTabOrder ? Qt::TabFocus : Qt::NoFocus);
}

QString PictureLabel::spokenName() const
{
    // Falls through accessible name, text, then tooltip; empty only when all three are.
    if (!accessibleName().isEmpty())
        return accessibleName();
    if (!text().isEmpty())
        return text();
    return toolTip();
}

void PictureLabel::activate()
{
    emit clicked();
}

void PictureLabel::mousePressEvent(QMouseEvent *event)
{
    // Accepting keeps the press from reaching the parent widget.
    event->accept();
    emit pressed();
}

void PictureLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Position is local, so releasing after dragging off the label emits no click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Moving over a control is not moving over the window's background.
    event->accept();
    if (event->buttons() != Qt::NoButton)
        emit dragged(event->globalPosition().toPoint());
}

void PictureLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit hovered();
}

void PictureLabel::keyPressEvent(QKeyEvent *event)
{
    const bool press
        = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // Labels that are not operable, other keys and auto-repeats go to QLabel, so a held key
    // activates only once.
    if (!m_operable || !press || event->isAutoRepeat())
        return QLabel::keyPressEvent(event);
    event->accept();
    activate();
}

void PictureLabel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    // Mouse focus and every reason not listed leave the mark off.
    m_showFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason || event->reason() == Qt::OtherFocusReason;
    update();
}

void PictureLabel::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    m_showFocus = false;
    update();
}

void PictureLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Both are checked: the flag alone could outlive the focus.
    if (!m_showFocus || !hasFocus())
        return;
    QPainter painter(this);
    // A dotted frame in the caption colour's opposite, seen on every skin.
    QPen pen(Qt::black, 1, Qt::DotLine);
    painter.setPen(pen);
    // A 1-pixel pen draws one pixel past the rectangle's right and bottom, so -2 there keeps the
    // frame one pixel inside every edge; a 100×20 label gets a frame over x 1 to 98, y 1 to 18.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    pen.setColor(Qt::white);
    // The white dots, shifted by one, fill the black dots' gaps, so the line alternates black and
    // white pixels.
    pen.setDashOffset(1);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

namespace {

class PictureLabelAccessible : public QAccessibleWidget {
public:
    explicit PictureLabelAccessible(PictureLabel *label)
        : QAccessibleWidget(label, label->role())
    {
    }

    // Asked each time: the interface may have been made before the label
    // became a control.
    QAccessible::Role role() const override { return label()->role(); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return label()->spokenName();
        // The tooltip is offered as a description only when it is not already the spoken name, so
        // it is not read twice.
        if (kind == QAccessible::Description && label()->toolTip() != label()->spokenName())
            return label()->toolTip();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Labels with the PageTab role are reported as selectable.
        if (label()->role() == QAccessible::PageTab)
            state.selectable = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The press action goes first, and only for operable labels.
        if (label()->isOperable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && label()->isOperable())
            label()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && label()->isOperable())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // The static cast holds because the factory makes this interface only for
    // launcher::PictureLabel objects.
    PictureLabel *label() const { return static_cast<PictureLabel *>(widget()); }
};

QAccessibleInterface *pictureLabelInterface(const QString &className, QObject *object)
{
    // For any other class name or object the factory returns null.
    if (className == QLatin1String("launcher::PictureLabel") && object && object->isWidgetType())
        return new PictureLabelAccessible(static_cast<PictureLabel *>(object));
    return nullptr;
}

} // namespace

void installPictureLabelAccessibility()
{
    static bool installed = false;
    // std::exchange returns the old value, so only the first call installs the factory.
    if (!std::exchange(installed, true))
        QAccessible::installFactory(pictureLabelInterface);
}

} // namespace launcher
