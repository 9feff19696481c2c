/*
 * Draws the program's pictures with QPainter at run time rather than loading them from files: a
 * gradient welcome picture with a stack of pages and a caption, a round header icon, and 16 by 16
 * toolbar icons chosen by key. toolbarIcon starts from a transparent pixmap and hands the painter
 * to one small drawing helper or inline block per key. All of these draw in the same fixed 16-unit
 * space. A key that no branch matches yields a fully transparent icon.
 */
#include "sitebuilder/ui/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace sitebuilder {

namespace {

// Side length of each toolbar image in pixels. drawLetter also centres its letter in a square of
// this size.
constexpr int kToolbarImage = 16;

void drawLines(QPainter &painter, const QList<QLineF> &lines)
{
    painter.setPen(QPen(Qt::black, 1.2));
    for (const QLineF &line : lines)
        painter.drawLine(line);
}

void drawLetter(QPainter &painter, const QString &letter, bool bold, bool italic, bool underline)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(13);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, kToolbarImage, kToolbarImage), Qt::AlignCenter, letter);
}

// Four text lines, their ends placed by the alignment.
QList<QLineF> alignedLines(Qt::Alignment alignment)
{
    QList<QLineF> lines;
    for (int row = 0; row < 4; ++row) {
        // The rows sit at y 3.5, 6.5, 9.5 and 12.5, with lengths alternating 12 and 8. The long
        // rows always span 2 to 14, so only the short rows move with the alignment. For example, a
        // centred short row starts at 8 - 4 = 4 and ends at 12, and a right-aligned short row
        // starts at 14 - 8 = 6.
        const double y = 3.5 + row * 3;
        const double length = row % 2 ? 8 : 12;
        double left = 2;
        if (alignment == Qt::AlignHCenter)
            left = 8 - length / 2;
        else if (alignment == Qt::AlignRight)
            left = 14 - length;
        lines.append(QLineF(left, y, left + length, y));
    }
    return lines;
}

// Three rows at y 3.5, 8 and 12.5. Each row has either a number from 1 to 3 in a 5 by 6 box or a 2
// by 2 black square, followed by a line from 6 to 14.
void drawList(QPainter &painter, bool numbered)
{
    QFont font;
    font.setPixelSize(6);
    painter.setFont(font);
    for (int row = 0; row < 3; ++row) {
        const double y = 3.5 + row * 4.5;
        painter.setPen(Qt::black);
        if (numbered)
            painter.drawText(QRectF(0, y - 3, 5, 6), Qt::AlignCenter, QString::number(row + 1));
        else
            painter.fillRect(QRectF(1.5, y - 1, 2, 2), Qt::black);
        painter.drawLine(QLineF(6, y, 14, y));
    }
}

void drawPicture(QPainter &painter)
{
    painter.setPen(Qt::black);
    painter.fillRect(QRect(1, 2, 14, 12), QColor(0xCC, 0xE8, 0xFF));
    // The outline rectangle is one unit smaller than the fill in each direction.
    painter.drawRect(QRect(1, 2, 13, 11));
    QPainterPath hill;
    hill.moveTo(2, 13);
    hill.lineTo(6, 7);
    hill.lineTo(9, 10);
    hill.lineTo(11, 8);
    hill.lineTo(14, 13);
    painter.fillPath(hill, QColor(0x30, 0x90, 0x30));
    // The brush is set before the sun is drawn, so the ellipse fills yellow while the pen outlines
    // it in black.
    painter.setBrush(QColor(0xFF, 0xC0, 0x00));
    painter.drawEllipse(QPointF(11, 5), 1.5, 1.5);
}

void drawLink(QPainter &painter)
{
    painter.setPen(QPen(QColor(0x00, 0x40, 0xC0), 1.5));
    painter.setBrush(Qt::NoBrush);
    // The two rounded rectangles overlap between 6.5 and 9.5 across, so they read as two joined
    // links.
    painter.drawRoundedRect(QRectF(1.5, 5.5, 8, 5), 2.5, 2.5);
    painter.drawRoundedRect(QRectF(6.5, 5.5, 8, 5), 2.5, 2.5);
}

} // namespace

QPixmap welcomePicture(const QSize &size)
{
    // The pixmap is not cleared first; the gradient fill that follows covers all of it.
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x1E, 0x5A, 0xA8));
    sky.setColorAt(1, QColor(0x0A, 0x1E, 0x3C));
    painter.fillRect(pixmap.rect(), sky);
    // A stack of pages, the site the wizard is about to build.
    const int w = size.width();
    for (int i = 0; i < 3; ++i) {
        // Each page is offset 10 px right and 12 px down from the one before. The page's height
        // comes from the width, so with a width of 200 each page is 100 by 124 and the first
        // starts at x 36. The third page is drawn last, lies on top and is white.
        const QRectF page(w * 0.18 + i * 10, size.height() * 0.25 + i * 12, w * 0.5, w * 0.62);
        painter.setPen(QColor(0x30, 0x30, 0x30));
        painter.setBrush(i == 2 ? QColor(Qt::white) : QColor(0xE0, 0xE8, 0xF0));
        painter.drawRect(page);
        if (i == 2) {
            painter.fillRect(
                QRectF(page.left() + 4, page.top() + 4, page.width() - 8, 10), QColor(0xC0, 0x20, 0x20));
            for (int line = 0; line < 5; ++line) {
                const double y = page.top() + 22 + line * 8;
                painter.drawLine(QLineF(page.left() + 6, y, page.right() - 6 - (line % 2) * 12, y));
            }
        }
    }
    QFont font;
    // The font is one eighth of the width but never smaller than 12 px. A width of 200 gives 25
    // px, while 80 gives 12.
    font.setPixelSize(qMax(12, w / 8));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, int(size.height() * 0.72), w, 40), Qt::AlignHCenter, QStringLiteral("Webloom"));
    return pixmap;
}

// A globe drawn as an outer circle, an equator line and a narrower ellipse for a meridian. At size
// 32 the circle spans 2 to 30 and the meridian is 12.8 wide, starting at 9.6.
QPixmap headerIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor(0x1E, 0x5A, 0xA8));
    painter.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    painter.drawLine(QPointF(2, size / 2.0), QPointF(size - 2, size / 2.0));
    painter.drawEllipse(QRectF(size * 0.3, 2, size * 0.4, size - 4));
    return pixmap;
}

QIcon toolbarIcon(const QString &key)
{
    QPixmap pixmap(kToolbarImage, kToolbarImage);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (key == QLatin1String("Bold"))
        drawLetter(painter, QStringLiteral("B"), true, false, false);
    else if (key == QLatin1String("Italic"))
        drawLetter(painter, QStringLiteral("I"), false, true, false);
    else if (key == QLatin1String("Underline"))
        drawLetter(painter, QStringLiteral("U"), false, false, true);
    else if (key == QLatin1String("Font"))
        drawLetter(painter, QStringLiteral("A"), true, false, false);
    else if (key == QLatin1String("Left"))
        drawLines(painter, alignedLines(Qt::AlignLeft));
    else if (key == QLatin1String("Center"))
        drawLines(painter, alignedLines(Qt::AlignHCenter));
    else if (key == QLatin1String("Right"))
        drawLines(painter, alignedLines(Qt::AlignRight));
    else if (key == QLatin1String("Ordered"))
        drawList(painter, true);
    else if (key == QLatin1String("Unordered"))
        drawList(painter, false);
    else if (key == QLatin1String("Hyperlink"))
        drawLink(painter);
    else if (key == QLatin1String("Image"))
        drawPicture(painter);
    else if (key == QLatin1String("Add")) {
        // A blank page with a green plus over its lower-right corner.
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(2.5, 1.5, 9, 12));
        painter.setPen(QPen(QColor(0x00, 0x80, 0x00), 2));
        painter.drawLine(QLineF(11, 9, 11, 15));
        painter.drawLine(QLineF(8, 12, 14, 12));
    } else if (key == QLatin1String("Blank") || key == QLatin1String("Template")) {
        // Blank and Template share the page outline. Only Template adds the red heading bar and
        // the three text lines.
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(3.5, 1.5, 9, 13));
        if (key == QLatin1String("Template")) {
            painter.fillRect(QRectF(5, 3, 6, 2), QColor(0xC0, 0x20, 0x20));
            for (int row = 0; row < 3; ++row)
                painter.drawLine(QLineF(5, 7.5 + row * 2.5, 11, 7.5 + row * 2.5));
        }
    } else if (key == QLatin1String("Open")) {
        painter.setPen(QColor(0x80, 0x60, 0x00));
        painter.setBrush(QColor(0xF0, 0xC8, 0x40));
        painter.drawRect(QRectF(1.5, 4.5, 13, 9));
        painter.drawRect(QRectF(1.5, 2.5, 5, 2));
    } else if (key == QLatin1String("Delete")) {
        painter.setPen(QPen(QColor(0xC0, 0x00, 0x00), 2.2));
        painter.drawLine(QLineF(3, 3, 13, 13));
        painter.drawLine(QLineF(13, 3, 3, 13));
    }
    return QIcon(pixmap);
}

} // namespace sitebuilder
