#include "capture/ui/SizeBox.h"

#include "capture/ui/Colours.h"
#include "capture/ui/ToolIcons.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace capture {

namespace {
// Layout of the font-size section, in pixels.
const QSize kSize(73, 25);
const QPoint kIconPos(0, 3);
const QRect kListRect(21, 1, 49, 20);
const QRect kFaceRect(21, 0, 50, 22);
const QRect kTextRect(4, 4, 23, 13);
const char *const kSizes[] = {"6", "8", "9", "10", "11", "12", "14", "18", "20"};
const double kDefaultSize = 11;
// Beyond this a single letter outgrows any screen.
const double kLargestSize = 500;
} // namespace

double leadingNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    bool dot = false;
    while (end < trimmed.size()) {
        const QChar c = trimmed.at(end);
        if (c.isDigit() && c.unicode() < 128) {
            ++end;
        } else if (c == QLatin1Char('.') && !dot) {
            dot = true;
            ++end;
        } else {
            break;
        }
    }
    return trimmed.left(end).toDouble();
}

SizeBox::SizeBox(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kSize);
    setMouseTracking(true);
    // The list lies beneath the face; only its drop-down part is ever seen.
    m_list = new QComboBox(this);
    m_list->setGeometry(kListRect);
    for (const char *size : kSizes)
        m_list->addItem(QString::fromLatin1(size));
    m_list->setCurrentText(QStringLiteral("11"));
    m_faceWidget = new QWidget(this);
    m_faceWidget->setGeometry(kFaceRect);
    m_faceWidget->setMouseTracking(true);
    m_faceWidget->installEventFilter(this);
    m_text = new QLineEdit(QStringLiteral("11"), m_faceWidget);
    m_text->setFrame(false);
    m_text->setGeometry(kTextRect);
    m_text->setTextMargins(0, 0, 0, 0);
    m_text->setContentsMargins(0, 0, 0, 0);
    QFont small = m_text->font();
    small.setPixelSize(11);
    m_text->setFont(small);
    connect(m_list, &QComboBox::activated, this, [this](int) { m_text->setText(m_list->currentText()); });
}

double SizeBox::fontSize() const
{
    const double size = leadingNumber(m_text->text());
    if (size <= 0)
        return kDefaultSize;
    return size > kLargestSize ? kLargestSize : size;
}

void SizeBox::setFace(int face)
{
    if (face != m_face) {
        m_face = face;
        m_faceWidget->update();
    }
}

void SizeBox::toggleList()
{
    if (m_list->view()->isVisible())
        m_list->hidePopup();
    else
        m_list->showPopup();
}

bool SizeBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_faceWidget)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter p(m_faceWidget);
        p.drawPixmap(0, 0, sizeBoxFace(m_face));
        return true;
    }
    case QEvent::MouseButtonPress:
        setFace(2);
        toggleList();
        return true;
    case QEvent::MouseMove:
        setFace(1);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void SizeBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colours::kToolbarBack);
    p.drawPixmap(kIconPos, fontIcon());
}

void SizeBox::mouseMoveEvent(QMouseEvent *)
{
    setFace(0);
}

} // namespace capture
