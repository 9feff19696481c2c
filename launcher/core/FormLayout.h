#pragma once

#include <QPoint>
#include <QRect>

namespace launcher {

// Where frmTabFormLux puts its controls, in form units of 1/1440 inch (15 to
// the pixel); the window converts them with common::pixelsFromUnits. The
// places stay in form units so that the whole panel's layout can be read and
// changed in one file, independent of the screen's pixel density.
namespace form {

constexpr int kWidth = 6750;
constexpr int kHeight = 4815;

constexpr QRect kTitle {600, 90, 4635, 315}; // lblForm
constexpr QRect kProgramIcon {180, 60, 365, 360}; // Image3
constexpr QRect kCloseButton {6380, 55, 300, 300}; // Go

// imgTab(i): top 780 + 390 i; the selected one stands further right.
constexpr int kTabTop = 780;
constexpr int kTabPitch = 390;
constexpr QSize kTabSize {1260, 390};
constexpr int kTabLeftAtStart = 240;
constexpr int kTabLeftSelected = 270;
constexpr int kTabLeftUnselected = 210;

// lblTab(i): centred captions over the tabs.
constexpr int kTabCaptionLeft = 480;
constexpr int kTabCaptionTops[8] {900, 1260, 1650, 2040, 2430, 2820, 3210, 3570};
constexpr QSize kTabCaptionSize {780, 180};

constexpr QRect kPage {1860, 990, 4335, 2775}; // picTab(0..7)

constexpr QRect kApplyButton {1680, 4200, 1620, 390}; // apply
constexpr QRect kCancelButton {3000, 4200, 1950, 390}; // cancel
constexpr QRect kOkButton {4650, 4200, 1620, 390}; // ok
constexpr QPoint kApplyCaption {1995, 4290}; // Label1
constexpr QPoint kCancelCaption {3840, 4290}; // Label5
constexpr QPoint kOkCaption {5430, 4290}; // Label6

constexpr QRect kSlideButtons {90, 4260, 240, 240}; // Image1, Image2, Shape1

// The skin's holders and chooser sit below the visible height.
constexpr int kHolderTop = 4920;
constexpr int kSkinChooserTop = 5640;

constexpr QSize kProgramIconSize {480, 480};

} // namespace form

} // namespace launcher
