/*
 * Draws a push button's four state images from the button strip and keeps the picture that fades
 * are blended into. render stores the look and strip, drops every cached state and draws the
 * normal state at once. state() draws each other state the first time it is asked for, keeping it
 * in the mutable array. blend then lays a state over m_shown at some opacity. An empty look size
 * leaves every image null, so blend does nothing until render is given a real size.
 */
#include "skin/core/ButtonImages.h"

#include "skin/core/Colour.h"
#include "skin/core/Drawing.h"
#include "skin/core/FadeBlend.h"
#include "skin/core/SkinBitmaps.h"

#include <QPainter>

namespace skin {
namespace {

constexpr int Margin = 3;
constexpr int CaptionInset = 2;
constexpr QRgb DisabledCaption = rgb(0x798A96);

} // namespace

void ButtonImages::render(const ButtonLook &look, const QImage &buttonStrip)
{
    m_look = look;
    m_strip = buttonStrip;
    // Clearing the cache makes every state be drawn again from the new look and strip the next
    // time it is asked for.
    m_states = {};
    if (look.size.isEmpty()) {
        m_shown = QImage();
        return;
    }
    const QImage &normal = state(VisualState::Normal);
    // m_shown is replaced only when its size or pixel ratio no longer matches. After a caption or
    // focus change, it keeps its current pixels until the next blend.
    if (m_shown.size() != normal.size() || m_shown.devicePixelRatio() != normal.devicePixelRatio())
        m_shown = normal;
}

const QImage &ButtonImages::state(VisualState state) const
{
    const int n = indexOf(state);
    if (m_states[n].isNull() && !m_look.size.isEmpty())
        m_states[n] = renderState(n);
    return m_states[n];
}

QImage ButtonImages::renderState(int n) const
{
    const int w = m_look.size.width();
    const int h = m_look.size.height();
    // A ratio of zero or below falls back to 1.
    const qreal ratio = m_look.devicePixelRatio > 0 ? m_look.devicePixelRatio : 1.0;
    QImage frame = makeSurface(w, h);
    frame.fill(Qt::white);
    // Frame n of the strip starts ButtonFrameHeight * n rows down, so the state index picks the
    // band. The 3-pixel margins keep the corners unstretched while the middle is stretched to w by
    // h.
    drawNineSlice(frame, QRect(0, 0, w, h), m_strip,
        QRect(0, ButtonFrameHeight * n, ButtonFrameWidth, ButtonFrameHeight),
        QMargins(Margin, Margin, Margin, Margin));
    QImage image = toDevicePixels(frame, ratio);
    {
        QPainter painter(&image);
        painter.setFont(m_look.font);
        painter.setPen(
            QColor::fromRgb(n == indexOf(VisualState::Disabled) ? DisabledCaption : rgb(0x000000)));
        drawLabel(
            painter, m_look.caption, CaptionInset, CaptionInset, w - 2 * CaptionInset, h - 2 * CaptionInset);
    }
    if (m_look.focused) {
        const QRect focus = devicePixels(
            QRect(CaptionInset, CaptionInset, w - 2 * CaptionInset, h - 2 * CaptionInset), ratio);
        drawFocusBox(image, focus.x(), focus.y(), focus.width(), focus.height());
    }
    return image;
}

void ButtonImages::blend(VisualState state, int alpha)
{
    const int n = indexOf(state);
    if (n < 0 || n >= VisualStateCount)
        return;
    // Calling state() here makes sure m_states[n] has been drawn before it is read directly below.
    const QImage &image = this->state(state);
    if (image.isNull())
        return;
    // At full opacity the cached image replaces the shown one outright instead of being blended.
    if (alpha >= 255)
        m_shown = m_states[n];
    else
        blendConstant(m_shown, m_states[n], alpha);
}

} // namespace skin
