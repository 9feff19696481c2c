/*
 * The style panel places the size box at the left and the colour picker beside it. layOut hides
 * the size box and slides the colours into its place, then sets the panel's width. colour and
 * fontSize simply forward to the two children.
 */
#include "capture/ui/StylePanel.h"

#include "capture/ui/ColourPicker.h"
#include "capture/ui/Colours.h"
#include "capture/ui/SizeBox.h"

#include <QPainter>

namespace capture {

namespace {
// Layout of the style panel, in pixels.
const int kHeight = 37;
const QPoint kFontPos(4, 8);
// 4 plus the size box's 73-pixel width is 77, leaving a 2-pixel gap before the colours.
const QPoint kColoursWithFont(79, 4);
const QPoint kColoursAlone(4, 4);
} // namespace

StylePanel::StylePanel(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::ArrowCursor);
    m_sizeBox = new SizeBox(this);
    m_sizeBox->setObjectName(QStringLiteral("PicFont"));
    m_sizeBox->move(kFontPos);
    m_colourPicker = new ColourPicker(this);
    m_colourPicker->setObjectName(QStringLiteral("PicColor"));
    m_colourPicker->move(kColoursWithFont);
    // A starting width; layOut sets the real one.
    resize(241, kHeight);
}

void StylePanel::layOut(bool showFontSize, double width)
{
    m_sizeBox->setVisible(showFontSize);
    m_colourPicker->move(showFontSize ? kColoursWithFont : kColoursAlone);
    // int() drops the fraction, so 240.9 gives 240.
    resize(int(width), kHeight);
}

QColor StylePanel::colour() const
{
    return m_colourPicker->colour();
}

double StylePanel::fontSize() const
{
    return m_sizeBox->fontSize();
}

void StylePanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colours::kToolbarBack);
    // The outline Shape4.
    p.setPen(colours::kToolbarFrame);
    // Shrunk by one so the 1-pixel outline falls inside the last column and row.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace capture
