// Progress bars and flat control edges on a skinned form, checked on grabbed
// images.

#include "SkinFormTest.h"
#include "skin/AttachSkin.h"
#include "skin/core/FrameColours.h"
#include "skin/ui/FlatEdgeSkin.h"
#include "skin/ui/SkinEngine.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTableWidget>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace skin {
namespace {

// The progress fill as a grabbed image reports it, with full alpha in the top byte.
constexpr QRgb Fill = 0xFF4CD6F6;

class BordersSkinTest : public SkinFormTest {
protected:
};

TEST_F(BordersSkinTest, ProgressBarAtHalfOfItsOwnRangeFillsHalf)
{
    // At 204 pixels wide the trough is 204 - 2 x 2 = 200 columns, so 50 of 0 to 100 fills columns
    // 2 to 101; the upright bar is 104 tall, a trough of 100 rows, and 25 fills rows 77 to 101.
    auto *across = new QProgressBar(form.get());
    across->setGeometry(10, 10, 204, 20);
    across->setRange(0, 100);
    across->setValue(50);
    auto *upright = new QProgressBar(form.get());
    upright->setOrientation(Qt::Vertical);
    upright->setGeometry(230, 10, 20, 104);
    upright->setRange(0, 100);
    upright->setValue(25);
    attachSkin(form.get());
    form->show();

    const QImage a = shot(across);
    // Column 0 is the frame line, column 1 the white line and column 2 the first trough column.
    EXPECT_EQ(a.pixel(0, 0), FrameColour);
    EXPECT_EQ(a.pixel(1, 10), WhiteColour);
    EXPECT_EQ(a.pixel(2, 10), Fill);
    EXPECT_EQ(a.pixel(2 + 99, 10), Fill);
    EXPECT_EQ(a.pixel(2 + 100, 10), WhiteColour) << "half of the 200-pixel trough";

    const QImage b = shot(upright);
    EXPECT_EQ(b.pixel(10, 101), Fill) << "from the bottom";
    EXPECT_EQ(b.pixel(10, 102 - 25), Fill);
    EXPECT_EQ(b.pixel(10, 102 - 26), WhiteColour);

    // At the maximum the fill reaches the trough's last column, 2 + 200 - 1.
    across->setValue(100);
    EXPECT_EQ(shot(across).pixel(201, 10), Fill);
}

// Which controls get the flat edge, and in which colours.
struct EdgeCase {
    const char *name;
    std::function<QWidget *(QWidget *)> make;
    bool enabled;
    bool flat;
};

class FlatEdges : public BordersSkinTest, public ::testing::WithParamInterface<EdgeCase> { };

TEST_P(FlatEdges, OuterLineAndBackgroundInside)
{
    QWidget *control = GetParam().make(form.get());
    control->setGeometry(10, 10, 160, 60);
    control->setEnabled(GetParam().enabled);
    attachSkin(form.get());
    form->show();
    const QImage image = shot(control);
    const QRgb line = GetParam().enabled ? FrameColour : FrameDisabledColour;
    // Controls without the flat edge are only checked for not showing the line at the middle of
    // their left edge.
    if (!GetParam().flat) {
        EXPECT_NE(image.pixel(0, 30), line);
        return;
    }
    // Both corners and the middles of the left and top edges all carry the one outer line.
    for (QPoint p : {QPoint(0, 0), QPoint(159, 59), QPoint(0, 30), QPoint(80, 0)})
        EXPECT_EQ(image.pixel(p), line) << p.x() << ", " << p.y();
    const int edge = FlatEdgeSkin::sunkenEdge(control);
    EXPECT_GT(edge, 0);
    const QRgb background = control->palette().color(QPalette::Base).rgb();
    // Every line from 1 to edge - 1 inside the outer line, on the left side and along the bottom,
    // must show the Base colour.
    for (int k = 1; k < edge; ++k) {
        EXPECT_EQ(image.pixel(k, 30), background) << "line " << k;
        EXPECT_EQ(image.pixel(80, 59 - k), background) << "line " << k;
    }
}

// Each case's name becomes its test name. The sunken picture label is given the Base role and
// filled, so its inside has the Base colour the test compares against.
INSTANTIATE_TEST_SUITE_P(Controls, FlatEdges,
    ::testing::Values(
        EdgeCase {"TextBox", [](QWidget *p) { return new QLineEdit(QStringLiteral("20"), p); }, true, true},
        EdgeCase {"DisabledTextBoxIsPale", [](QWidget *p) { return new QLineEdit(p); }, false, true},
        EdgeCase {"List", [](QWidget *p) { return new QListWidget(p); }, true, true},
        EdgeCase {"TextArea", [](QWidget *p) { return new QTextEdit(p); }, true, true},
        EdgeCase {"Table", [](QWidget *p) { return new QTableWidget(2, 2, p); }, true, true},
        EdgeCase {"UnframedTextBox",
            [](QWidget *p) {
                auto *edit = new QLineEdit(p);
                edit->setFrame(false);
                return edit;
            },
            true, false},
        EdgeCase {"PlainBoxFrame",
            [](QWidget *p) {
                auto *label = new QLabel(p);
                label->setFrameStyle(QFrame::Box | QFrame::Plain);
                return label;
            },
            true, false},
        EdgeCase {"SunkenPicture",
            [](QWidget *p) {
                auto *label = new QLabel(p);
                label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                label->setLineWidth(2);
                label->setBackgroundRole(QPalette::Base);
                label->setAutoFillBackground(true);
                return label;
            },
            true, true}),
    [](const auto &info) { return std::string(info.param.name); });

// The style draws more than its frame-width metric says round a text box (a
// line, an inner shadow, a focus tint): one frame line is left, the rest is
// the box's own background.
TEST_F(BordersSkinTest, TextBoxKeepsNoShadingOfTheStyle)
{
    auto *edit = new QLineEdit(QStringLiteral("北京时间"), form.get());
    edit->setGeometry(10, 10, 120, 22);
    auto *other = new QLineEdit(form.get());
    other->setGeometry(10, 40, 120, 22);
    attachSkin(form.get());
    form->show();
    form->activateWindow();
    const QRgb base = edit->palette().color(QPalette::Base).rgb();
    // Each pass first moves focus, to the other box for the at-rest look and then to this box, and
    // lets the events run before grabbing.
    for (const bool focused : {false, true}) {
        (focused ? edit : other)->setFocus();
        QApplication::processEvents();
        const QImage image = shot(edit);
        // The label says focused only if focus really landed; the pixel checks run either way.
        const std::string state = focused && edit->hasFocus() ? "focused" : "at rest";
        // Pixels on every outer side and at the corner must be the frame line, and the pixels one
        // step inward the box's Base colour.
        for (QPoint p : {QPoint(0, 11), QPoint(60, 0), QPoint(119, 11), QPoint(60, 21), QPoint(0, 0)})
            EXPECT_EQ(image.pixel(p), FrameColour) << state << " " << p.x() << ", " << p.y();
        for (QPoint p : {QPoint(1, 11), QPoint(60, 1), QPoint(118, 11), QPoint(60, 20), QPoint(1, 1)})
            EXPECT_EQ(image.pixel(p), base) << state << " " << p.x() << ", " << p.y();
    }
}

} // namespace
} // namespace skin
