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
const QPoint kColoursWithFont(79, 4);
const QPoint kColoursAlone(4, 4);
} // namespace

StylePanel::StylePanel(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::ArrowCursor);
    m_PicFont = new SizeBox(this);
    m_PicFont->setObjectName(QStringLiteral("PicFont"));
    m_PicFont->move(kFontPos);
    m_PicColor = new ColourPicker(this);
    m_PicColor->setObjectName(QStringLiteral("PicColor"));
    m_PicColor->move(kColoursWithFont);
    resize(241, kHeight);
}

void StylePanel::layOut(bool showFontSize, double width)
{
    m_PicFont->setVisible(showFontSize);
    m_PicColor->move(showFontSize ? kColoursWithFont : kColoursAlone);
    resize(int(width), kHeight);
}

QColor StylePanel::colour() const
{
    return m_PicColor->colour();
}

double StylePanel::fontSize() const
{
    return m_PicFont->fontSize();
}

void StylePanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colours::kToolbarBack);
    // The outline Shape4.
    p.setPen(colours::kToolbarFrame);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace capture
