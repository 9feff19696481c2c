/*
 * Draws a text-only button that looks like a label. The size hint is just the text's single-line
 * extent, painting goes through the style's item-text routine, and the shared dotted focus mark is
 * added only while the button has focus.
 */
#include "resizer/ui/CaptionButton.h"

#include "resizer/ui/FocusMark.h"
#include "resizer/ui/PictureButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace resizer {

namespace {

// Where a label puts a single line of text.
constexpr int kLabelAlignment = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs;

} // namespace

CaptionButton::CaptionButton(const QString &caption, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(caption);
    setFocusPolicy(Qt::TabFocus);
    setForegroundRole(QPalette::WindowText);
}

QSize CaptionButton::sizeHint() const
{
    return fontMetrics().size(Qt::TextSingleLine, text());
}

void CaptionButton::keyPressEvent(QKeyEvent *event)
{
    // Return or Enter clicks once per press. Auto-repeats are swallowed so holding the key cannot
    // fire again, and accepting keeps the key from reaching a parent.
    if (isEnterKey(event)) {
        if (!event->isAutoRepeat())
            animateClick();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void CaptionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(
        &painter, rect(), kLabelAlignment, palette(), isEnabled(), text(), QPalette::WindowText);
    if (hasFocus())
        drawFocusMark(painter, rect(), palette().color(QPalette::WindowText));
}

} // namespace resizer
