/*
 * A fixed 73 x 25 section that shows the font icon and a size box built from three stacked
 * widgets: a combo box that only ever shows its drop-down, a plain face widget laid over it, and a
 * line edit on the face that holds the typed size. SizeBox filters the face's events. It paints
 * the face picture chosen by m_face, shows face 1 while the pointer moves over it, and on a press
 * shows face 2 and opens or closes the list. Picking from the list copies the item into the line
 * edit, and fontSize reads only the line edit.
 */
#include "capture/ui/SizeBox.h"

#include "capture/ui/Colours.h"
#include "capture/ui/ToolIcons.h"
#include "common/NumberText.h"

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
// 50 x 22, the size of the pixmap sizeBoxFace draws; kListRect lies wholly inside it, so the face
// hides the combo box.
const QRect kFaceRect(21, 0, 50, 22);
// Relative to the face, and it ends at x 27, left of the drop button, which starts at x 34 in the
// face picture.
const QRect kTextRect(4, 4, 23, 13);
const char *const kSizes[] = {"6", "8", "9", "10", "11", "12", "14", "18", "20"};
// Matches the "11" the line edit starts with.
const double kDefaultSize = 11;
// Beyond this a single letter outgrows any screen.
const double kLargestSize = 500;
} // namespace

SizeBox::SizeBox(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kSize);
    // Without tracking, moves with no button held would not arrive here, and the face could not go
    // back to normal.
    setMouseTracking(true);
    // The list lies beneath the face; only its drop-down part is ever seen.
    m_sizeList = new QComboBox(this);
    m_sizeList->setObjectName(QStringLiteral("Combo1"));
    m_sizeList->setGeometry(kListRect);
    for (const char *size : kSizes)
        m_sizeList->addItem(QString::fromLatin1(size));
    // "11" is one of kSizes, so this selects that item and the list opens on the size shown in the
    // line edit.
    m_sizeList->setCurrentText(QStringLiteral("11"));
    // Hidden under the face, it takes no keyboard focus: the size is typed.
    m_sizeList->setFocusPolicy(Qt::NoFocus);
    m_sizeList->setAccessibleName(QStringLiteral("字号列表"));
    m_facePicture = new QWidget(this);
    m_facePicture->setObjectName(QStringLiteral("PicCombox"));
    m_facePicture->setGeometry(kFaceRect);
    // Lets plain moves reach the filter as MouseMove, so the face can show hover.
    m_facePicture->setMouseTracking(true);
    m_facePicture->installEventFilter(this);
    // Parented to the face, so its geometry is relative to the face, and presses on the number go
    // to the line edit instead of opening the list.
    m_sizeText = new QLineEdit(QStringLiteral("11"), m_facePicture);
    m_sizeText->setObjectName(QStringLiteral("Text1"));
    m_sizeText->setFrame(false);
    // Named by what it holds, as a label in front of it would.
    m_sizeText->setAccessibleName(QStringLiteral("字号"));
    m_sizeText->setGeometry(kTextRect);
    m_sizeText->setTextMargins(0, 0, 0, 0);
    m_sizeText->setContentsMargins(0, 0, 0, 0);
    QFont small = m_sizeText->font();
    // An 11-pixel font fits the 13-pixel-high text rectangle because the margins above are zero.
    small.setPixelSize(11);
    m_sizeText->setFont(small);
    // activated fires only when the user picks an item, so the setCurrentText above does not
    // overwrite the line edit; typing does not change the list's selection.
    connect(m_sizeList, &QComboBox::activated, this,
        [this](int) { m_sizeText->setText(m_sizeList->currentText()); });
}

double SizeBox::fontSize() const
{
    const double size = common::leadingNumber(m_sizeText->text().trimmed());
    // Any result of zero or below falls back to 11. For example "0" gives 11, "14" gives 14 and
    // "900" is capped to 500 below.
    if (size <= 0)
        return kDefaultSize;
    return size > kLargestSize ? kLargestSize : size;
}

void SizeBox::setFace(int face)
{
    // Repeated moves with the same face cause no repaint.
    if (face != m_face) {
        m_face = face;
        m_facePicture->update();
    }
}

void SizeBox::toggleSizeList()
{
    // The popup view's visibility is the open state, so a second press while open closes it.
    if (m_sizeList->view()->isVisible())
        m_sizeList->hidePopup();
    else
        m_sizeList->showPopup();
}

bool SizeBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_facePicture)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter p(m_facePicture);
        p.drawPixmap(0, 0, sizeBoxFace(m_face));
        // Returning true stops the face widget's own painting; the 50 x 22 picture covers it
        // exactly.
        return true;
    }
    case QEvent::MouseButtonPress:
        // The pressed face stays until the next move sets hover or normal.
        setFace(2);
        toggleSizeList();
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
    // Moves over the face are consumed by the filter, so this runs when the pointer is on the
    // section beside the face.
    setFace(0);
}

} // namespace capture
