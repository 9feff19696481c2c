#pragma once

#include <QRectF>

namespace resizer {

// Where every control of the main window goes for a given inner size, all in
// points. Boxes run past the right edge on purpose: the target panel shows
// its left 300.5 points, and the row of buttons along the bottom 15.75
// points is anchored to the right edge. Positions may be negative on a tiny
// window (the control then sits partly outside); widths and heights never
// are.
struct MainLayout {
    QRectF SourceBox;
    QRectF TargetBox;
    QRectF Label3; // size before
    QRectF Label4; // size after
    QRectF commSelect;
    QRectF chekPlzf;
    QRectF Label1; // "缩放比例:"
    QRectF comboSfbl;
    QRectF commStart;
    QRectF commAbout;
    QRectF Label2; // "多图缩放后翻页预览"
    QRectF Updown[2]; // previous, next
    QRectF Command1; // preview toggle

    static MainLayout forInnerSize(double width, double height);
};

} // namespace resizer
