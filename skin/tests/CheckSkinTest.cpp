// Check boxes and option buttons on a skinned form, checked on grabbed images.

#include "skin/ui/CheckSkin.h"
#include "SkinFormTest.h"
#include "skin/AttachSkin.h"
#include "skin/core/CheckPainter.h"
#include "skin/core/Drawing.h"
#include "skin/core/FrameColours.h"
#include "skin/ui/SkinEngine.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace skin {
namespace {

// Finds the skin the engine attached to the widget and returns it only when it is a CheckSkin,
// otherwise null.
const CheckSkin *checkSkin(const QWidget *w)
{
    const SkinRecord *record = SkinEngine::instance().record(w);
    return record ? dynamic_cast<const CheckSkin *>(record->control.get()) : nullptr;
}

class CheckSkinTest : public SkinFormTest {
protected:
    // A check box with a caption, 120 wide and 20 tall unless told otherwise.
    QCheckBox *addCheckBox(int height = 20)
    {
        auto *box = new QCheckBox(QStringLiteral("批量缩放"), form.get());
        box->setGeometry(10, 10, 120, height);
        return box;
    }
};

TEST_F(CheckSkinTest, DisabledCheckedShowsPaleTickInAWhiteBox)
{
    QCheckBox *box = addCheckBox();
    box->setChecked(true);
    box->setEnabled(false);
    attachSkin(form.get());
    form->show();
    const SkinBitmaps &bitmaps = SkinEngine::instance().bitmaps();
    // The move is recorded as Hot even though the control is disabled, yet the look drawn stays
    // the disabled one.
    QMouseEvent move(
        QEvent::MouseMove, QPointF(5, 10), QPointF(5, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &move);
    EXPECT_EQ(checkSkin(box)->shownState(), VisualState::Hot) << "the hot state is recorded all the same";
    const QImage image = shot(box);
    // A 20-pixel control puts the box's top at row 4.
    const int top = 4;
    // The frame is pale, the tick is the sheet's pale tick, and the box stays white inside rather
    // than taking the hot fill.
    EXPECT_EQ(image.pixel(0, top), FrameDisabledColour);
    EXPECT_EQ(image.pixel(10, top + 2), bitmaps.GlyphSheet.pixel(17, 0)) << "the pale tick";
    EXPECT_EQ(image.pixel(1, top + 1), WhiteColour);
    EXPECT_EQ(image.pixel(11, top + 11), WhiteColour);
}

// A 20-pixel control puts the 13-pixel box at 3.5, which goes to 4.
TEST_F(CheckSkinTest, BoxSitsAtTheLeftEdgeVerticallyCentred)
{
    QCheckBox *box = addCheckBox(20);
    box->setCheckState(Qt::PartiallyChecked);
    attachSkin(form.get());
    form->show();
    const QImage image = shot(box);
    // Rows 4 and 16 are the box's top and bottom frame lines, 13 rows apart, and row 3 lies above
    // it.
    EXPECT_EQ(image.pixel(6, 4), FrameColour);
    EXPECT_EQ(image.pixel(6, 16), FrameColour);
    EXPECT_NE(image.pixel(6, 3), FrameColour);
    // Pixel (1, 9) of the sheet's square lands at box pixel (3, 3).
    EXPECT_EQ(image.pixel(3, 4 + 3), SkinEngine::instance().bitmaps().GlyphSheet.pixel(1, 9)) << "the square";
    EXPECT_EQ(image.pixel(10, 4 + 2), WhiteColour) << "no tick";
}

// What the pointer and the space bar do to the box, and what it then shows.
struct Reaction {
    const char *name;
    std::function<void(QWidget *)> act;
    VisualState state;
    QRgb frame;
};

// Takes the event as a temporary so each action can build its event inline.
void send(QWidget *w, QEvent &&event)
{
    QCoreApplication::sendEvent(w, &event);
}

// A move with no button held.
const auto moveOver = [](QWidget *w) {
    send(w, QMouseEvent(QEvent::MouseMove, QPointF(5, 10), QPointF(5, 10), Qt::NoButton, Qt::NoButton, {}));
};
// A left press at the same point.
const auto pressLeft = [](QWidget *w) {
    send(w,
        QMouseEvent(
            QEvent::MouseButtonPress, QPointF(5, 10), QPointF(5, 10), Qt::LeftButton, Qt::LeftButton, {}));
};

class CheckReactions : public CheckSkinTest, public ::testing::WithParamInterface<Reaction> { };

TEST_P(CheckReactions, StateAndLook)
{
    QCheckBox *box = addCheckBox();
    attachSkin(form.get());
    form->show();
    // Runs the action on a freshly skinned box before grabbing it.
    GetParam().act(box);
    EXPECT_EQ(checkSkin(box)->shownState(), GetParam().state);
    const QImage image = shot(box);
    // Column 0 on the box's top row carries the frame colour.
    EXPECT_EQ(image.pixel(0, 4), GetParam().frame);
    const QRgb interior = image.pixel(6, 4 + 11); // below the tick, should the click have set it
    // The normal look keeps the box white inside; hot and pressed fill it.
    if (GetParam().state == VisualState::Normal)
        EXPECT_EQ(interior, WhiteColour);
    else
        EXPECT_NE(interior, WhiteColour);
}

INSTANTIATE_TEST_SUITE_P(Events, CheckReactions,
    ::testing::Values(Reaction {"MoveMakesHot", moveOver, VisualState::Hot, FrameColour},
        Reaction {"MoveWithButtonHeldIsPressed",
            [](QWidget *w) {
                // The same move with the left button reported held counts as pressed.
                send(w,
                    QMouseEvent(
                        QEvent::MouseMove, QPointF(5, 10), QPointF(5, 10), Qt::NoButton, Qt::LeftButton, {}));
            },
            VisualState::Pressed, FramePressedColour},
        Reaction {"LeaveIsNormal",
            [](QWidget *w) {
                moveOver(w);
                send(w, QEvent(QEvent::Leave));
            },
            VisualState::Normal, FrameColour},
        Reaction {"PressIsPressed", pressLeft, VisualState::Pressed, FramePressedColour},
        Reaction {"ReleaseIsNormal",
            [](QWidget *w) {
                pressLeft(w);
                send(w,
                    QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 10), QPointF(5, 10), Qt::LeftButton,
                        Qt::NoButton, {}));
            },
            VisualState::Normal, FrameColour},
        Reaction {"SpaceHeldIsPressed",
            [](QWidget *w) {
                // A space key press alone shows the pressed look.
                send(w, QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
            },
            VisualState::Pressed, FramePressedColour}),
    [](const auto &info) { return std::string(info.param.name); });

// Clicking one option button of a group draws every box and circle under the
// same parent again in the normal look: the old member loses its dot and its
// hot look.
TEST_F(CheckSkinTest, ClickInAGroupRefreshesTheOtherMembers)
{
    // The first button starts checked, so its dot's centre shows at (6, 10), the glyph's centre in
    // a 20-pixel control.
    auto *first = new QRadioButton(QStringLiteral("5%"), form.get());
    first->setGeometry(10, 10, 100, 20);
    first->setChecked(true);
    auto *second = new QRadioButton(QStringLiteral("20%"), form.get());
    second->setGeometry(10, 40, 100, 20);
    attachSkin(form.get());
    form->show();
    const SkinBitmaps &bitmaps = SkinEngine::instance().bitmaps();
    const QRgb dotCentre = bitmaps.GlyphSheet.pixel(4, 20);
    EXPECT_EQ(shot(first).pixel(6, 4 + 6), dotCentre);
    // Hovering the first makes it hot before the click on the second.
    moveOver(first);
    ASSERT_EQ(checkSkin(first)->shownState(), VisualState::Hot);

    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 10));
    ASSERT_TRUE(second->isChecked());
    // After the click the first is back to Normal and its centre shows the plain normal circle,
    // while the second shows the dot.
    EXPECT_EQ(checkSkin(first)->shownState(), VisualState::Normal);
    EXPECT_EQ(shot(first).pixel(6, 4 + 6), bitmaps.OptionStrip.pixel(6, 6));
    EXPECT_EQ(shot(second).pixel(6, 4 + 6), dotCentre);
}

// A page that paints its own background (a colour or a picture), as the
// wizard's dark pages do, while its controls keep the light palette.
class PaintedPage : public QWidget {
public:
    using QWidget::QWidget;
    static constexpr QRgb Dark = 0xFF404040;

protected:
    // Fills its whole area with one dark colour, unlike the controls' palette.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor::fromRgb(Dark)); }
};

// Whether to test an option button or a check box, and the device pixel ratio to grab at.
struct BehindCase {
    const char *name;
    bool circle;
    qreal ratio;
};

class GlyphBackground : public SkinFormTest, public ::testing::WithParamInterface<BehindCase> { };

// Whatever lies behind a check box or option button shows round its glyph
// and in the circle's corners: nothing of the style's own indicator, and not
// the control's palette colour.
TEST_P(GlyphBackground, WhatLiesBehindShowsRoundTheGlyph)
{
    auto *page = new PaintedPage(form.get());
    page->setGeometry(0, 0, 200, 60);
    QAbstractButton *control = GetParam().circle
        ? static_cast<QAbstractButton *>(new QRadioButton(QStringLiteral("加载"), page))
        : static_cast<QAbstractButton *>(new QCheckBox(QStringLiteral("浏览"), page));
    control->setGeometry(10, 10, 120, 20);
    control->setChecked(true);
    attachSkin(form.get());
    form->show();
    // The form is rendered at the case's ratio, then scaled to one sample per logical pixel and
    // cropped to the control; the page sits at the form's origin, so the control's geometry is
    // also its place in the grab.
    QPixmap grabbed(QSize(200, 60) * GetParam().ratio);
    grabbed.setDevicePixelRatio(GetParam().ratio);
    form->render(&grabbed);
    // Read back in pixels, one sample per pixel.
    const QImage image = grabbed.toImage()
                             .scaled(200, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             .convertToFormat(QImage::Format_RGB32)
                             .copy(control->geometry());

    QStyleOptionButton option;
    option.initFrom(control);
    const QRect indicator = control->style()->subElementRect(
        GetParam().circle ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, control);
    // The glyph's square: at the left edge, at the skin's centred top, of size kCheckGlyphSize.
    const QRect glyph(QPoint(0, checkGlyphTop(control->height())), kCheckGlyphSize);
    // Every pixel of the style's indicator area outside the glyph must show the dark page, neither
    // the style's own indicator nor the palette colour.
    for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
        for (int x = indicator.left(); x <= indicator.right(); ++x) {
            if (!glyph.contains(x, y)) {
                EXPECT_EQ(image.pixel(x, y), PaintedPage::Dark) << x << ", " << y;
            }
        }
    }
    // At the glyph's top-left a circle is transparent, so the page shows, while a box has its
    // frame line there.
    if (GetParam().circle)
        EXPECT_EQ(image.pixel(glyph.topLeft()), PaintedPage::Dark) << "the circle's corner";
    else
        EXPECT_EQ(image.pixel(glyph.topLeft()), FrameColour) << "the box's frame";
}

INSTANTIATE_TEST_SUITE_P(Controls, GlyphBackground,
    ::testing::Values(BehindCase {"CheckBox", false, 1.0}, BehindCase {"OptionButton", true, 1.0},
        BehindCase {"CheckBoxAt2x", false, 2.0}, BehindCase {"OptionButtonAt2x", true, 2.0}),
    [](const auto &info) { return std::string(info.param.name); });

// At a whole-number scale each glyph pixel is a crisp block of device pixels.
TEST(GlyphForScreen, WholeScalesRepeatEachPixelAndFractionalOnesSmooth)
{
    // Two pixels, opaque black and fully transparent, make both scales easy to check.
    QImage glyph(2, 1, QImage::Format_ARGB32_Premultiplied);
    glyph.setPixel(0, 0, 0xFF000000);
    glyph.setPixel(1, 0, 0x00000000);
    // At 2.0 each pixel becomes a 2 x 2 block and the image reports a ratio of 2.
    const QImage doubled = glyphForScreen(glyph, 2.0);
    ASSERT_EQ(doubled.size(), QSize(4, 2));
    EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(doubled.pixel(0, y), 0xFF000000u);
        EXPECT_EQ(doubled.pixel(1, y), 0xFF000000u);
        EXPECT_EQ(qAlpha(doubled.pixel(2, y)), 0) << "transparency is kept";
        EXPECT_EQ(qAlpha(doubled.pixel(3, y)), 0);
    }
    // At 1.5 the 2 x 1 glyph becomes 3 x 2 pixels, and the middle column mixes the two, its alpha
    // strictly between 0 and 255.
    const QImage fractional = glyphForScreen(glyph, 1.5);
    EXPECT_EQ(fractional.size(), QSize(3, 2));
    const int middle = qAlpha(fractional.pixel(1, 0));
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 255) << "smoothed between the two pixels";
}

} // namespace
} // namespace skin
