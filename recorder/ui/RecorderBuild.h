#pragma once

#include <QColor>
#include <QRect>
#include <QString>

namespace recorder {

// Everything in which the two builds of the recorder differ. Rectangles are
// in form units (1/1440 inch; 15 units to the pixel).
struct RecorderBuild {
    QString programName;
    QString caption;
    QColor background;
    int clientWidth = 0;
    int clientHeight = 0;
    QString recordCaption;
    QString closeCaption;
    QString aboutCaption;
    QRect preview; // Pic
    QRect photoButton; // Command3
    QRect thumbnail; // Image1
    QRect thumbFrame; // Shape1
    QRect photoFolderButton; // Command4
    QRect recordButton; // Command1
    QRect videoButton; // Command5
    QRect aboutButton; // Command7
    QRect closeButton; // Command2
    QRect clockLabel; // Label1
    QRect clockText; // Text2
    QRect timerLabel; // Label2
    QRect timerText; // Text1
    QRect timerButton; // Command6
};

RecorderBuild firstBuild();
RecorderBuild secondBuild();

// Form units to pixels at 96 dpi.
QRect toPixels(const QRect &formUnits);

} // namespace recorder
