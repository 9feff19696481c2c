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
    QRectF sourceBox;
    QRectF targetBox;
    QRectF sizeBefore; // Label3
    QRectF sizeAfter; // Label4
    QRectF selectButton;
    QRectF batchCheck;
    QRectF scaleLabel;
    QRectF scaleBox;
    QRectF startButton;
    QRectF aboutButton;
    QRectF pagingLabel; // Label2
    QRectF previous;
    QRectF next;
    QRectF previewToggle;

    static MainLayout forInnerSize(double width, double height);
};

} // namespace resizer
