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
    QRectF sourceBox; // SourceBox
    QRectF targetBox; // TargetBox
    QRectF sizeBefore; // Label3
    QRectF sizeAfter; // Label4
    QRectF selectButton; // commSelect
    QRectF batchCheck; // chekPlzf
    QRectF scaleLabel; // Label1, "缩放比例:"
    QRectF scaleBox; // comboSfbl
    QRectF startButton; // commStart
    QRectF aboutButton; // commAbout
    QRectF pagingLabel; // Label2, "多图缩放后翻页预览"
    QRectF pageButtons[2]; // Updown(0), Updown(1): previous, next
    QRectF previewToggle; // Command1

    static MainLayout forInnerSize(double width, double height);
};

} // namespace resizer
