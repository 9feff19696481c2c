#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace recorder {

// The About window of one build (Form2).
struct AboutPage {
    QString caption;
    QString title;
    QStringList lines; // below the title, the maker's lines last
    QColor background;
    QSize size; // form units
    // The first build's window belongs to the main window and opens where
    // the system puts it; the second's stands alone, centred on the screen.
    bool ownedByMainWindow = true;
};

// Everything in which the two builds of the recorder differ. Rectangles are
// in form units (1/1440 inch; 15 units to the pixel).
struct RecorderBuild {
    QString programName;
    QString caption;
    QColor background;
    int clientWidth = 0;
    int clientHeight = 0; // the layout's own, which cuts off the timed-recording row
    QString recordCaption;
    QString stopCaption; // the record button's while recording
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
    QRect lengthLabel; // caption of the timed recording's length
    QRect lengthBox; // the timed recording's length
    QRect status; // while recording: time and size; while a timed recording is armed: its time
    AboutPage about; // Form2
};

RecorderBuild firstBuild();
RecorderBuild secondBuild();

// The client height the window is given: the layout's own leaves the
// timed-recording row below the bottom edge, out of reach. The window grows
// until that row shows, with the margin the layout leaves below the clock box.
int shownClientHeight(const RecorderBuild &build);

} // namespace recorder
