/*
 * Gives LinkLabel its link look, its mouse and key handling, its dotted focus mark and an
 * accessibility interface, and builds About window titles. The accessibility factory is installed
 * by the first LinkLabel constructed and serves only objects whose class name is
 * common::LinkLabel. A mouse release inside the label, Return, Enter or Space, and the assistive
 * press action all end in activate(), which emits clicked() and then hands the trimmed address to
 * the opener, putting any failure's message in a warning box over the label's window.
 */
#include "common/LinkLabel.h"

#include "common/ColouredLabel.h"
#include "common/Desktop.h"
#include "common/MessageBoxes.h"
#include "common/SystemError.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <utility>

namespace common {

namespace {

class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set by the caller wins; only without one is spokenName() read.
        if (kind == QAccessible::Name)
            return label()->accessibleName().isEmpty() ? label()->spokenName() : label()->accessibleName();
        // address() falls back to the caption, so the value is never empty while the caption is
        // not.
        if (kind == QAccessible::Value)
            return label()->address();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Prepended so the press action comes first among the offered actions.
        names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            label()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // The cast holds because linkLabelInterface creates this interface only for LinkLabel widgets.
    LinkLabel *label() const { return static_cast<LinkLabel *>(widget()); }
};

QAccessibleInterface *linkLabelInterface(const QString &className, QObject *object)
{
    // Returning nullptr for every other class lets Qt pick its own interface for them.
    if (className == QLatin1String("common::LinkLabel") && object && object->isWidgetType())
        return new LinkLabelAccessible(static_cast<LinkLabel *>(object));
    return nullptr;
}

void installAccessibility()
{
    static bool installed = false;
    // std::exchange returns the old value and sets true, so only the first call installs the
    // factory.
    if (!std::exchange(installed, true))
        QAccessible::installFactory(linkLabelInterface);
}

} // namespace

LinkLabel::LinkLabel(QWidget *parent)
    : QLabel(parent)
    , m_opener(&openAddress)
{
    installAccessibility();
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    setPalette(palette);
    setCursor(Qt::PointingHandCursor);
    // Plain text, so a caption containing markup is shown as typed.
    setTextFormat(Qt::PlainText);
    // Tab reaches it; a click opens it without taking the focus from where
    // the user was typing.
    setFocusPolicy(Qt::TabFocus);
}

LinkLabel::LinkLabel(const QString &caption, const QString &address, QWidget *parent)
    : LinkLabel(parent)
{
    setText(caption);
    setAddress(address);
}

QString LinkLabel::spokenName() const
{
    const QString caption = text();
    if (isChineseText(caption))
        return caption;
    if (address().startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return QStringLiteral("邮箱：") + caption;
    return QStringLiteral("网址：") + caption;
}

void LinkLabel::activate()
{
    // Emitted even when there is no address or no opener, so listeners hear every activation.
    emit clicked();
    const QString target = address().trimmed();
    if (target.isEmpty() || !m_opener)
        return;
    if (const Outcome opened = m_opener(target); !opened)
        showWarning(window(), opened.message());
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A press that is dragged off the label before release does not open it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key opens once; its repeats are still accepted so they do not reach the parent,
        // such as a dialog's default button.
        if (!event->isAutoRepeat())
            activate();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The mark goes round the caption, not the whole label.
    const QRect caption
        = style()->itemTextRect(fontMetrics(), contentsRect(), alignment(), isEnabled(), text());
    QPainter painter(this);
    // Dots in the text colour, so the mark shows on a dark window too.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // With a one-pixel pen drawRect covers one pixel more on the right and bottom; the adjustments
    // move the left edge out by one and pull the bottom in, and the intersection with rect() less
    // one pixel keeps the mark inside the widget.
    painter.drawRect(caption.adjusted(-1, 0, 0, -1).intersected(rect().adjusted(0, 0, -1, -1)));
}

QLabel *aboutTitle(const QString &text, QWidget *parent, const AboutTitleLook &look)
{
    QLabel *title
        = look.colour.isValid() ? colouredLabel(text, look.colour, parent) : new QLabel(text, parent);
    QFont font = title->font();
    font.setBold(true);
    font.setUnderline(look.underlined);
    // pointSize wins over enlargeBy: a 10-point title with enlargeBy 4 becomes 14 points, while
    // pointSize 12 gives 12 whatever enlargeBy says; both zero keep the font's size.
    if (look.pointSize > 0)
        font.setPointSizeF(look.pointSize);
    else if (look.enlargeBy != 0)
        font.setPointSizeF(font.pointSizeF() + look.enlargeBy);
    title->setFont(font);
    return title;
}

} // namespace common
