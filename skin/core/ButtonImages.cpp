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
    for (int n = 0; n < VisualStateCount; ++n) {
        QImage image = MakeSurface(w, h);
        image.fill(Qt::white);
        DrawNineSlice(image, 0, 0, w, h, buttonStrip, 0, ButtonFrameHeight * n, ButtonFrameWidth,
            ButtonFrameHeight, Margin, Margin, Margin, Margin);
        {
            QPainter painter(&image);
            painter.setFont(look.font);
            painter.setPen(
                QColor::fromRgb(n == indexOf(VisualState::Disabled) ? DisabledCaption : rgb(0x000000)));
            DrawLabel(painter, look.caption, CaptionInset, CaptionInset, w - 2 * CaptionInset,
                h - 2 * CaptionInset);
        }
        if (look.focused)
            DrawFocusBox(image, CaptionInset, CaptionInset, w - 2 * CaptionInset, h - 2 * CaptionInset);
        m_states[n] = image;
    }
    if (m_shown.size() != look.size)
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
