/*
 * Places each main-window control as a rectangle computed from the inner width W and height H,
 * using the fixed control sizes below; most offsets pass through std::abs so they stay
 * non-negative, while the others may go negative on a tiny window.
 */
#include "resizer/core/MainLayout.h"

#include <cmath>

namespace resizer {

namespace {

// Fixed control sizes, in points.
constexpr QSizeF kButton {47.25, 14.25};
constexpr QSizeF kPictureButton {12.75, 12.75};
constexpr QSizeF kSizeBefore {101.25, 9.75};
constexpr QSizeF kSizeAfter {101.25, 11.25};
constexpr QSizeF kBatchCheck {53.25, 12.75};
constexpr QSizeF kScaleLabel {42.75, 12.75};
constexpr QSizeF kScaleBox {38.25, 14.25};
constexpr QSizeF kPagingLabel {83.25, 12.75};
constexpr double kSourceBoxLeft = 1.5;

// Takes top before left, the reverse of QRectF's own argument order.
QRectF at(double top, double left, QSizeF size)
{
    return {QPointF(left, top), size};
}

} // namespace

MainLayout MainLayout::forInnerSize(double W, double H)
{
    using std::abs;
    MainLayout l;
    l.sourceBox = QRectF(kSourceBoxLeft, 0, abs(W - 0.05), abs(H - 15.75));
    l.targetBox = QRectF(abs(W - 300.5), 0, abs(W - 0.05), abs(H - 15.75));
    l.sizeAfter = at(abs(H - 12), abs(W - 530.5), kSizeAfter);
    // For W 800 and H 600 this button sits at left 379.5, top 585.5, inside the bottom 15.75-point
    // strip.
    l.selectButton = at(abs(H - 14.5), abs(W - 420.5), kButton);
    l.startButton = at(abs(H - 14.5), abs(W - 230.5), kButton);
    l.aboutButton = at(abs(H - 14.5), abs(W - 180.5), kButton);
    l.previewToggle = at(H - 14.5, W - 16.5, kPictureButton);
    l.pageButtons[0] = at(abs(H - 14.5), abs(W - 43.5), kPictureButton);
    l.pageButtons[1] = at(abs(H - 14.5), abs(W - 29.5), kPictureButton);
    l.scaleLabel = at(abs(H - 12.5), W - 310.5, kScaleLabel);
    l.scaleBox = at(H - 14.5, W - 270.5, kScaleBox);
    l.batchCheck = at(H - 14, W - 370.5, kBatchCheck);
    l.pagingLabel = at(H - 12, W - 125.5, kPagingLabel);
    l.sizeBefore = at(H - 12, W - 630.5, kSizeBefore);
    return l;
}

} // namespace resizer
