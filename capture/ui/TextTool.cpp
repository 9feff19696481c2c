#include "capture/ui/TextTool.h"

#include "common/Units.h"

#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace capture {

namespace {
const int kStartWidth = common::pixelsFromUnits(375);
} // namespace

TextTool::TextTool(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_box(new QLineEdit(window))
{
    m_box->setObjectName(QStringLiteral("TextEdit"));
    m_box->setFrame(false);
    m_box->setAccessibleName(QStringLiteral("文字"));
    m_box->hide();
    connect(m_box, &QLineEdit::textChanged, this, &TextTool::grow);
    m_box->installEventFilter(this);
}

bool TextTool::isOpen() const
{
    return m_box->isVisible();
}

bool TextTool::click(QPointF release, const QColor &colour, const QFont &font, QImage &picture)
{
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Text, colour);
    m_box->setPalette(palette);
    m_box->setFont(font);
    if (!isOpen()) {
        // The first click opens the box where the mouse let go.
        m_box->setGeometry(common::roundHalfEven(release.x()), common::roundHalfEven(release.y()),
            kStartWidth, m_box->sizeHint().height());
        m_box->show();
        m_box->setFocus();
        return false;
    }
    drawInto(picture);
    return true;
}

void TextTool::drawInto(QImage &picture)
{
    // The box draws its own text into the picture, without its background,
    // caret or selection: the text lands on exactly the pixels it was shown
    // on, whatever margins the box keeps inside.
    const QPalette shown = m_box->palette();
    QPalette clear = shown;
    clear.setColor(QPalette::Base, Qt::transparent);
    m_box->setPalette(clear);
    m_box->deselect();
    m_window->setFocus();
    QPainter painter(&picture);
    m_box->render(&painter, m_box->pos(), QRegion(), QWidget::DrawChildren);
    painter.end();
    m_box->setPalette(shown);
    m_box->hide();
    m_box->clear();
}

void TextTool::renderShown(QPainter &painter, QPoint origin) const
{
    m_box->render(&painter, m_box->pos() - origin);
}

void TextTool::cancel()
{
    m_box->hide();
    m_box->clear();
    m_window->setFocus();
}

bool TextTool::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Escape:
        // Drops the text being typed only, not the whole capture.
        cancel();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Taken here: the box would pass it on to the window, which copies.
        emit returnPressed();
        break;
    default:
        return false;
    }
    return true;
}

void TextTool::grow()
{
    // Wide enough for the text in the drawing font; it never shrinks.
    const QMargins margins = m_box->textMargins() + m_box->contentsMargins();
    const int needed
        = QFontMetrics(m_box->font()).horizontalAdvance(m_box->text()) + margins.left() + margins.right() + 4;
    if (needed > m_box->width())
        m_box->resize(needed, m_box->height());
}

} // namespace capture
