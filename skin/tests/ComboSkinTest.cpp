// Combo boxes on a skinned form, checked on grabbed images.

#include "skin/ui/ComboSkin.h"
#include "SkinFormTest.h"
#include "skin/AttachSkin.h"
#include "skin/core/FrameColours.h"
#include "skin/ui/SkinEngine.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QStyle>
#include <gtest/gtest.h>
#include <memory>

namespace skin {
namespace {

const ComboSkin *comboSkin(const QWidget *w)
{
    const SkinRecord *record = SkinEngine::instance().record(w);
    return record ? dynamic_cast<const ComboSkin *>(record->control.get()) : nullptr;
}

class ComboSkinTest : public SkinFormTest {
protected:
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
        const int extent = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
        return QPoint(combo->width() - extent / 2 - 2, 3);
    }
    QRgb buttonPixel() const { return combo->grab().toImage().pixel(buttonCentre()); }

    void moveTo(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(combo, &move);
    }

    QComboBox *combo = nullptr;
};

TEST_F(ComboSkinTest, OpenListShowsThePressedButtonWhateverThePointerDoes)
{
    AttachSkin(form.get());
    form->show();
    const QRgb atRest = buttonPixel();
    EXPECT_EQ(atRest, WhiteColour);
    EXPECT_EQ(combo->grab().toImage().pixel(0, 0), FrameColour);

    combo->showPopup();
    QApplication::processEvents();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(combo, &leave);
    EXPECT_EQ(comboSkin(combo)->shownState(), VisualState::Pressed);
    const QRgb open = buttonPixel();
    EXPECT_NE(open, WhiteColour);

    combo->hidePopup();
    QApplication::processEvents();
    EXPECT_NE(comboSkin(combo)->shownState(), VisualState::Pressed);
}

TEST_F(ComboSkinTest, EditableButtonTurnsHotOnlyInItsZone)
{
    combo->setEditable(true);
    AttachSkin(form.get());
    form->show();
    moveTo(QPoint(combo->width() - 3, 21));
    EXPECT_EQ(comboSkin(combo)->shownState(), VisualState::Normal) << "below the zone";
    moveTo(buttonCentre() + QPoint(0, 5));
    EXPECT_EQ(comboSkin(combo)->shownState(), VisualState::Hot);
    const QRgb hot = buttonPixel();
    EXPECT_NE(hot, WhiteColour);
    moveTo(QPoint(combo->width() - 25, 10));
    EXPECT_EQ(comboSkin(combo)->shownState(), VisualState::Normal);
    EXPECT_EQ(buttonPixel(), WhiteColour);
}

TEST_F(ComboSkinTest, DisabledShowsThePaleFrame)
{
    combo->setEnabled(false);
    AttachSkin(form.get());
    form->show();
    const QImage image = combo->grab().toImage();
    EXPECT_EQ(image.pixel(0, 0), FrameDisabledColour);
    EXPECT_EQ(image.pixel(1, 1), WhiteColour);
}

} // namespace
} // namespace skin
