/*
 * Draws a complete skin in code: a window background plus button and tab images keyed by name. All
 * sizes come from the form-layout constants in form units and are turned into pixels with
 * common::pixelsFromUnits, so the images match the layout. Most buttons come as a pair whose names
 * end in a and b, drawn the same except for the fill, light for the first and a warmer lit colour
 * for the second.
 */
#include <QPainter>

#include "common/Units.h"
#include "launcher/core/Colours.h"
#include "launcher/core/FormLayout.h"
#include "launcher/core/SkinSet.h"

namespace launcher {

namespace {

QImage plainButton(QSize units, QRgb fill, QRgb edge)
{
    // Format_RGB32 has no alpha channel, so every pixel of the image is opaque.
    QImage image(common::pixelsFromUnits(units.width()), common::pixelsFromUnits(units.height()),
        QImage::Format_RGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.setPen(QColor(edge));
    // Shrunk by one on the right and bottom because drawRect with a one-pixel pen covers width+1
    // by height+1 pixels; without this the right and bottom edges would fall outside the image.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

// The close button: a round button with a cross, in both looks.
QImage closeButton(QSize units, QRgb fill, QRgb edge)
{
    QImage image(common::pixelsFromUnits(units.width()), common::pixelsFromUnits(units.height()),
        QImage::Format_RGB32);
    // White behind the circle, because with no alpha channel the corners outside it need a colour.
    image.fill(qRgb(0xFF, 0xFF, 0xFF));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(edge), 1.5));
    painter.setBrush(QColor(fill));
    // Inset by one pixel so the 1.5-pixel pen, half of which lies outside the ellipse's path,
    // stays inside the image.
    const QRectF ring = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    painter.drawEllipse(ring);
    // Cuts 30% from each side of the ring, so the cross spans the middle 40%: in a ring 20 pixels
    // wide it runs from 6 to 14.
    const QRectF cross
        = ring.adjusted(ring.width() * 0.3, ring.height() * 0.3, -ring.width() * 0.3, -ring.height() * 0.3);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
    return image;
}

} // namespace

SkinImages builtInSkin()
{
    SkinImages skin;
    const QSize window(common::pixelsFromUnits(form::kWidth), common::pixelsFromUnits(form::kHeight));
    skin.background = QImage(window, QImage::Format_RGB32);
    skin.background.fill(Qt::white);
    {
        QPainter painter(&skin.background);
        painter.setPen(QColor(colours::kCaption));
        painter.setBrush(QColor(colours::kPageBehind));
        // Starts at (1,1) and is three pixels smaller than the window, so the outline stays inside
        // the image on every side; 12 is the corner radius in pixels.
        painter.drawRoundedRect(QRect(QPoint(1, 1), window - QSize(3, 3)), 12, 12);
    }
    const QRgb light = qRgb(0xF0, 0xF8, 0xF0);
    const QRgb lit = qRgb(0xFF, 0xE8, 0xC0);
    const QRgb edge = colours::kCaption;
    const QSize close = form::kCloseButton.size();
    // "Go" has the close button's size and look, with only the light fill.
    skin.holders = {
        {QStringLiteral("Go"), closeButton(close, light, edge)},
        {QStringLiteral("closeMea"), closeButton(close, light, edge)},
        {QStringLiteral("closeMeb"), closeButton(close, lit, edge)},
        {QStringLiteral("oka"), plainButton(form::kOkButton.size(), light, edge)},
        {QStringLiteral("okb"), plainButton(form::kOkButton.size(), lit, edge)},
        {QStringLiteral("cancela"), plainButton(form::kCancelButton.size(), light, edge)},
        {QStringLiteral("cancelb"), plainButton(form::kCancelButton.size(), lit, edge)},
        {QStringLiteral("applya"), plainButton(form::kApplyButton.size(), light, edge)},
        {QStringLiteral("applyb"), plainButton(form::kApplyButton.size(), lit, edge)},
        {QStringLiteral("tabLow"), plainButton(form::kTabSize, light, edge)},
        // Light, so the selected tab's orange caption stands out on it.
        {QStringLiteral("tabHigh"), plainButton(form::kTabSize, qRgb(0xFF, 0xFF, 0xF0), edge)},
    };
    return skin;
}

} // namespace launcher
