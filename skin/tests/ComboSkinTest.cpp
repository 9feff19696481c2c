// Combo boxes on a skinned form, checked on grabbed images.

#include "skin/ui/ComboSkin.h"
#include "SkinFormTest.h"
#include "skin/AttachSkin.h"
#include "skin/core/FrameColours.h"
#include "skin/ui/SkinEngine.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QStyle>
#include <gtest/gtest.h>
#include <memory>

namespace skin {
namespace {

// Looks up the engine's record for the widget and returns its control as a ComboSkin. It returns
// null when the widget has no record or its control is of another type.
const ComboSkin *comboSkin(const QWidget *w)
{
    const SkinRecord *record = SkinEngine::instance().record(w);
    return record ? dynamic_cast<const ComboSkin *>(record->control.get()) : nullptr;
}

class ComboSkinTest : public SkinFormTest {
protected:
    // Builds the combo but leaves attachSkin to each test, so a test can make the combo editable
    // or disabled before the skin is attached.
    void SetUp() override
    {
        form->resize(300, 200);
        combo = new QComboBox(form.get());
        combo->addItems({QStringLiteral("5%"), QStringLiteral("20%"), QStringLiteral("150%")});
        combo->setGeometry(10, 10, 120, 22);
    }

    // The middle of the button's face, and its left column (the separator).
    QPoint buttonCentre() const
    {
        // Takes the button width from the combo's own style metric, so the point follows whatever
        // extent the style reports; y 3 lies just inside the button's top.
        const int extent = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
        return QPoint(combo->width() - extent / 2 - 2, 3);
    }
    // Grabs a new image on each call, so the pixel reflects a fresh paint in the current state.
    QRgb buttonPixel() const { return combo->grab().toImage().pixel(buttonCentre()); }

    void moveTo(QPoint at)
    {
        // A move with no button held, sent straight to the combo, so the skin updates its state
        // without a real pointer.
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(combo, &move);
    }

    QComboBox *combo = nullptr;
};

TEST_F(ComboSkinTest, OpenListShowsThePressedButtonWhateverThePointerDoes)
{
    attachSkin(form.get());
    form->show();
    const QRgb atRest = buttonPixel();
    EXPECT_EQ(atRest, WhiteColour);
    EXPECT_EQ(combo->grab().toImage().pixel(0, 0), FrameColour);

    combo->showPopup();
    QApplication::processEvents();
    // Leave is sent while the list is open to show that leaving does not clear the look; the open
    // popup alone keeps it Pressed.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(combo, &leave);
    EXPECT_EQ(comboSkin(combo)->shownState(), VisualState::Pressed);
    const QRgb open = buttonPixel();
    EXPECT_NE(open, WhiteColour);

    combo->hidePopup();
    QApplication::processEvents();
    // Closing the list releases the pressed state. The test asks only that it is no longer
    // Pressed, not which state follows.
    EXPECT_NE(comboSkin(combo)->shownState(), VisualState::Pressed);
}

TEST_F(ComboSkinTest, EditableButtonTurnsHotOnlyInItsZone)
{
    combo->setEditable(true);
    attachSkin(form.get());
    form->show();
    // x W-3 lies within the button's columns, but y 21 is below its last row, H-2 = 20, so an
    // editable combo stays Normal there.
    moveTo(QPoint(combo->width() - 3, 21));
    EXPECT_EQ(comboSkin(combo)->shownState(), VisualState::Normal) << "below the zone";
    // Five rows below buttonCentre is y 8, inside the zone.
    moveTo(buttonCentre() + QPoint(0, 5));
    EXPECT_EQ(comboSkin(combo)->shownState(), VisualState::Hot);
    const QRgb hot = buttonPixel();
    EXPECT_NE(hot, WhiteColour);
    // x W-25 = 95 lies left of the zone, so the state returns to Normal and the face repaints
    // white.
    moveTo(QPoint(combo->width() - 25, 10));
    EXPECT_EQ(comboSkin(combo)->shownState(), VisualState::Normal);
    EXPECT_EQ(buttonPixel(), WhiteColour);
}

TEST_F(ComboSkinTest, DisabledShowsThePaleFrame)
{
    // Disabled before attaching, so the first skinned paint already uses the disabled look.
    combo->setEnabled(false);
    attachSkin(form.get());
    form->show();
    const QImage image = combo->grab().toImage();
    EXPECT_EQ(image.pixel(0, 0), FrameDisabledColour);
    // (1, 1) sits just inside the frame line, where the white inner line stays even when the combo
    // is disabled.
    EXPECT_EQ(image.pixel(1, 1), WhiteColour);
}

// The open list: the frame line round it and the white line inside that on
// every row, the selected row's highlight included.
TEST_F(ComboSkinTest, OpenListKeepsItsWhiteLineOnEveryRow)
{
    // Selects row 1 so the open list has a highlighted row against which to check the white line.
    combo->setCurrentIndex(1);
    attachSkin(form.get());
    form->show();
    combo->showPopup();
    QApplication::processEvents();
    // The grab is taken from the popup's top-level window, which holds the frame, not from the
    // view.
    QWidget *list = combo->view()->window();
    ASSERT_TRUE(list->isVisible());
    const QImage image = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect rows = combo->view()->visualRect(combo->model()->index(1, 0));
    // Maps the selected row's centre from the viewport into the window, giving that row's y in the
    // grabbed image.
    const int y = combo->view()->viewport()->mapTo(list, rows.center()).y();
    // Asserting first that the row's middle is not white ensures that the checks at columns 1 and
    // width-2 test the highlight's edges, not a plain row.
    ASSERT_NE(image.pixel(list->width() / 2, y), WhiteColour) << "the selected row is highlighted";
    EXPECT_EQ(image.pixel(0, y), FrameColour);
    EXPECT_EQ(image.pixel(1, y), WhiteColour) << "left, on the selected row";
    EXPECT_EQ(image.pixel(list->width() - 2, y), WhiteColour) << "right, on the selected row";
    // Columns 1, the centre and width-2 on rows 1 and height-2 trace the white line just inside
    // the frame along the top and bottom.
    for (int x : {1, list->width() / 2, list->width() - 2}) {
        EXPECT_EQ(image.pixel(x, 1), WhiteColour) << "top " << x;
        EXPECT_EQ(image.pixel(x, list->height() - 2), WhiteColour) << "bottom " << x;
    }
    combo->hidePopup();
}

} // namespace
} // namespace skin
