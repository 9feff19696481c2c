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
    const int w = look.size.width();
    const int h = look.size.height();
    if (w <= 0 || h <= 0) {
        m_states = {};
        m_shown = QImage();
        return;
    }
    const qreal ratio = look.devicePixelRatio > 0 ? look.devicePixelRatio : 1.0;
    for (int n = 0; n < VisualStateCount; ++n) {
        QImage frame = MakeSurface(w, h);
        frame.fill(Qt::white);
        DrawNineSlice(frame, 0, 0, w, h, buttonStrip, 0, ButtonFrameHeight * n, ButtonFrameWidth,
            ButtonFrameHeight, Margin, Margin, Margin, Margin);
        QImage image = ToDevicePixels(frame, ratio);
        {
            QPainter painter(&image);
            painter.setFont(look.font);
            painter.setPen(
                QColor::fromRgb(n == indexOf(VisualState::Disabled) ? DisabledCaption : rgb(0x000000)));
            DrawLabel(painter, look.caption, CaptionInset, CaptionInset, w - 2 * CaptionInset,
                h - 2 * CaptionInset);
        }
        if (look.focused) {
            const QRect focus = DevicePixels(
                QRect(CaptionInset, CaptionInset, w - 2 * CaptionInset, h - 2 * CaptionInset), ratio);
            DrawFocusBox(image, focus.x(), focus.y(), focus.width(), focus.height());
        }
        m_states[n] = image;
    }
    if (m_shown.size() != m_states[0].size() || m_shown.devicePixelRatio() != ratio)
        m_shown = m_states[0];
}

void ButtonImages::blend(VisualState state, int alpha)
{
    const int n = indexOf(state);
    if (n < 0 || n >= VisualStateCount || m_states[n].isNull())
        return;
    if (alpha >= 255)
        m_shown = m_states[n];
    else
        BlendConstant(m_shown, m_states[n], alpha);
}

} // namespace skin
