/*
 * Checks the combo-box painting functions against one shared set of bitmaps. paintComboBox is run
 * into a filled RGB32 canvas, and a few pixels are compared for each kind, state and enabled flag.
 * paintComboButton is checked for the size and shading of the button face on its own, and
 * comboPointerState for the state that a pointer position and button produce. Every test uses the
 * same 120 by 22 control and an extent of 17, so the fixed sample points below depend on those two
 * values.
 */
#include "skin/core/ComboPainter.h"
#include "skin/core/FrameColours.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace skin {
namespace {

// Builds the bitmaps once, on the first call, as a function-local static, and hands every test the
// same const set.
const SkinBitmaps &bitmaps()
{
    static const SkinBitmaps built = buildSkinBitmaps();
    return built;
}

// Opaque background colour. A sample that still reads Canvas was never painted, which is how the
// Simple case shows that it has no button.
constexpr QRgb Canvas = 0xFF102030;
constexpr QSize ControlSize(120, 22);
// Passed as the button's extent. ButtonAt and ArrowAt are derived from it and from ControlSize, so
// changing either value moves the sample points.
constexpr int Extent = 17;
// The button starts at x 120 - 17 - 2 = 101, y 1; the arrow inside it at
// (nearest(5.5), nearest(8)) = (6, 8).
constexpr QPoint ButtonAt(101, 1);
constexpr QPoint ArrowAt(101 + 6, 1 + 8);

// Fills the whole canvas first, so any pixel the painter leaves untouched reads Canvas.
QImage paint(ComboKind kind, VisualState state, bool enabled)
{
    QImage image(ControlSize, QImage::Format_RGB32);
    image.fill(Canvas);
    QPainter painter(&image);
    paintComboBox(painter, bitmaps(), {kind, state, enabled, ControlSize, Extent});
    return image;
}

// One row of the table: the look to paint and the colours expected at the five pixels that
// FramesAndButton samples.
struct ComboCase {
    const char *name;
    ComboKind kind;
    VisualState state;
    bool enabled;
    // outer is sampled at the corner (0, 0) and at the right edge on row 10; inner is sampled at
    // (1, 5), just inside the outer line.
    QRgb outer, inner;
    QRgb buttonEdge; // the button's left column, half way down
    QRgb arrow; // the arrow's top-left pixel
};

const QRgb StripBorder = 0xFF4EA0D1;

class ComboLooks : public ::testing::TestWithParam<ComboCase> { };

TEST_P(ComboLooks, FramesAndButton)
{
    const ComboCase &c = GetParam();
    const QImage image = paint(c.kind, c.state, c.enabled);
    EXPECT_EQ(image.pixel(0, 0), c.outer);
    EXPECT_EQ(image.pixel(ControlSize.width() - 1, 10), c.outer);
    EXPECT_EQ(image.pixel(1, 5), c.inner);
    // x 101 is the button's first column, so a list shows the separator colour here when hot or
    // pressed, and white at rest.
    EXPECT_EQ(image.pixel(ButtonAt.x(), 10), c.buttonEdge);
    EXPECT_EQ(image.pixel(ArrowAt), c.arrow);
}

const QRgb Arrow = 0xFF19555F;
const QRgb GreyArrow = 0xFF84A5AC;

// The last argument names each instance after its case, such as ListPressed. Simple expects Canvas
// at both button samples because no button is drawn over the background.
INSTANTIATE_TEST_SUITE_P(Kinds, ComboLooks,
    ::testing::Values(ComboCase {"EditableAtRest", ComboKind::Editable, VisualState::Normal, true,
                          FrameColour, WhiteColour, WhiteColour, Arrow},
        ComboCase {"ListHotShowsTheSeparator", ComboKind::DropDownList, VisualState::Hot, true, FrameColour,
            WhiteColour, StripBorder, Arrow},
        ComboCase {"ListPressed", ComboKind::DropDownList, VisualState::Pressed, true, FrameColour,
            WhiteColour, StripBorder, Arrow},
        ComboCase {"DisabledPaleFrameGreyArrowWhiteButton", ComboKind::DropDownList, VisualState::Normal,
            false, FrameDisabledColour, WhiteColour, WhiteColour, GreyArrow},
        ComboCase {"SimpleHasFramesAndNoButton", ComboKind::Simple, VisualState::Hot, true, FrameColour,
            WhiteColour, Canvas, Canvas}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ComboButton, HotAndPressedFacesDiffer)
{
    const ComboLook hot {ComboKind::DropDownList, VisualState::Hot, true, ControlSize, Extent};
    ComboLook pressed = hot;
    pressed.state = VisualState::Pressed;
    const QImage a = paintComboButton(bitmaps(), hot);
    const QImage b = paintComboButton(bitmaps(), pressed);
    // The face is one column wider than the extent and two rows shorter than the control, 18 by 20
    // here, so rows 1 and 18 lie near its top and bottom and column 9 near its middle.
    ASSERT_EQ(a.size(), QSize(Extent + 1, ControlSize.height() - 2));
    // The hot face is lighter at the top, the pressed one at the bottom.
    EXPECT_GT(qGray(a.pixel(9, 1)), qGray(a.pixel(9, 18)));
    EXPECT_LT(qGray(b.pixel(9, 1)), qGray(b.pixel(9, 18)));
}

// The button's zone in an editable combo box runs from x W - cxv - 2 to
// W - 2 and from y 2 to H - 2, ends included.
TEST(ComboPointerState, EditableReactsOnlyInTheButtonZone)
{
    // Each point is checked on both kinds. A drop-down list reacts anywhere on the control, Hot
    // with no button down and Pressed with one; an editable combo reacts only inside the button
    // zone.
    const ComboLook editable {ComboKind::Editable, VisualState::Normal, true, ControlSize, Extent};
    ComboLook list = editable;
    list.kind = ComboKind::DropDownList;
    const struct {
        QPoint at;
        bool down;
        VisualState editable, list;
    } cases[] = {
        {{5, 10}, false, VisualState::Normal, VisualState::Hot},
        {{5, 10}, true, VisualState::Normal, VisualState::Pressed},
        {{101, 10}, false, VisualState::Hot, VisualState::Hot},
        {{100, 10}, false, VisualState::Normal, VisualState::Hot},
        {{118, 10}, true, VisualState::Pressed, VisualState::Pressed},
        {{119, 10}, false, VisualState::Normal, VisualState::Hot},
        {{110, 2}, false, VisualState::Hot, VisualState::Hot},
        {{110, 1}, false, VisualState::Normal, VisualState::Hot},
        {{110, 20}, false, VisualState::Hot, VisualState::Hot},
        {{110, 21}, false, VisualState::Normal, VisualState::Hot},
    };
    // With W 120, cxv 17 and H 22 the zone is x 101 to 118 and y 2 to 20, so the pairs 100/101,
    // 118/119, 1/2 and 20/21 sit on either side of an edge.
    for (const auto &c : cases) {
        EXPECT_EQ(comboPointerState(editable, c.at, c.down), c.editable) << c.at.x() << ", " << c.at.y();
        EXPECT_EQ(comboPointerState(list, c.at, c.down), c.list) << c.at.x() << ", " << c.at.y();
    }
}

} // namespace
} // namespace skin
