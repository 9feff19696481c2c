// Real pointer moves on an X server: the hover, leave and press events come
// from Qt's own delivery, not from the test.

#include "skin/AttachSkin.h"
#include "skin/ui/CheckSkin.h"
#include "skin/ui/ComboSkin.h"
#include "skin/ui/HeaderSkin.h"
#include "skin/ui/SkinEngine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "testing/WaitFor.h"
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace skin {
namespace {

// The pointer moving onto the first button turns it hot and fades it to its hot image. Moving
// straight onto the second button is a leave for the first, which fades back to its normal image
// while the second shows hot.
TEST(SkinPointer, HoverFadesHotInAndLeaveFadesBack)
{
    auto form = std::make_unique<QWidget>();
    form->setGeometry(100, 100, 300, 120);
    auto *first = new QPushButton(QStringLiteral("拍照"), form.get());
    first->setGeometry(20, 20, 100, 30);
    auto *second = new QPushButton(QStringLiteral("录像"), form.get());
    second->setGeometry(150, 20, 100, 30);
    // The cursor starts at screen point (20, 20), above and left of the form's set geometry at
    // (100, 100), so no hover is under way when the skin attaches and the form is shown.
    QCursor::setPos(20, 20);
    attachSkin(form.get());
    form->show();
    // Pointer moves only reach the form once its window exists and is exposed; before that, the
    // cursor moves below would have nothing to hover.
    ASSERT_TRUE(
        testing_support::waitFor([&] { return form->windowHandle() && form->windowHandle()->isExposed(); }));

    // The push button's skin is reached through the engine's record for the widget, and is only
    // polled here.
    const PushButtonSkin *skin = SkinEngine::instance().record(first)->button.get();
    // (50, 15) is the middle of the 100 by 30 button, mapped to screen coordinates.
    QCursor::setPos(first->mapToGlobal(QPoint(50, 15)));
    ASSERT_TRUE(testing_support::waitFor([&] { return skin->machine().pointerInside(); }))
        << "no hover arrived";
    EXPECT_EQ(skin->machine().shownState(), VisualState::Hot);
    // A fade timer id of 0 means the fade has finished, so the shown image can be compared with
    // the hot one exactly.
    ASSERT_TRUE(testing_support::waitFor([&] { return skin->machine().fadeTimerId() == 0; }));
    EXPECT_EQ(skin->images().shown(), skin->images().state(VisualState::Hot));

    // Moving directly onto the second button sends the first a leave.
    QCursor::setPos(second->mapToGlobal(QPoint(50, 15)));
    ASSERT_TRUE(testing_support::waitFor([&] { return !skin->machine().pointerInside(); }))
        << "no leave arrived";
    ASSERT_TRUE(testing_support::waitFor([&] { return skin->machine().fadeTimerId() == 0; }));
    EXPECT_EQ(skin->images().shown(), skin->images().state(VisualState::Normal));
    // The leave and the second button's hover come from the same pointer move, so by now the
    // second button shows hot.
    const PushButtonSkin *other = SkinEngine::instance().record(second)->button.get();
    EXPECT_EQ(other->machine().shownState(), VisualState::Hot);
}

// The pointer passing over a check box, an editable combo box's button and a
// header item: each turns hot while the pointer is on it and back to normal
// when it has gone.
TEST(SkinPointer, CheckBoxComboAndHeaderFollowThePointer)
{
    auto form = std::make_unique<QWidget>();
    form->setGeometry(100, 100, 420, 260);
    auto *check = new QCheckBox(QStringLiteral("批量缩放"), form.get());
    check->setGeometry(20, 20, 120, 20);
    auto *combo = new QComboBox(form.get());
    combo->setEditable(true);
    combo->addItems({QStringLiteral("5%"), QStringLiteral("20%")});
    combo->setGeometry(160, 20, 120, 22);
    auto *table = new QTableWidget(2, 2, form.get());
    table->setGeometry(20, 60, 380, 180);
    table->horizontalHeader()->resizeSection(0, 120);
    // (10, 10) lies outside the form, so every control starts normal.
    QCursor::setPos(10, 10);
    attachSkin(form.get());
    form->show();
    ASSERT_TRUE(
        testing_support::waitFor([&] { return form->windowHandle() && form->windowHandle()->isExposed(); }));
    // Skins other than push buttons sit in the record's control slot. dynamic_cast checks that
    // each widget got the expected skin class, and the assertion stops the test before a null is
    // used.
    auto control = [](const QWidget *w) { return SkinEngine::instance().record(w)->control.get(); };
    const auto *checkSkin = dynamic_cast<const CheckSkin *>(control(check));
    const auto *comboSkin = dynamic_cast<const ComboSkin *>(control(combo));
    const auto *headerSkin = dynamic_cast<const HeaderSkin *>(control(table->horizontalHeader()));
    ASSERT_TRUE(checkSkin && comboSkin && headerSkin);

    // (5, 10) falls at the check box's left edge, where the box glyph is drawn.
    QCursor::setPos(check->mapToGlobal(QPoint(5, 10)));
    EXPECT_TRUE(testing_support::waitFor([&] { return checkSkin->shownState() == VisualState::Hot; }));
    // width - 6 puts the pointer on the drop-down button at the right end; for this 120-wide combo
    // box that is x = 114.
    QCursor::setPos(combo->mapToGlobal(QPoint(combo->width() - 6, 10)));
    EXPECT_TRUE(testing_support::waitFor([&] { return comboSkin->shownState() == VisualState::Hot; }));
    // Moving onto the combo box is a leave for the check box, which returns it to normal.
    EXPECT_TRUE(testing_support::waitFor([&] { return checkSkin->shownState() == VisualState::Normal; }));
    // x = 20 is over the edit field, which is a widget of its own, so the combo box sees a leave
    // and its button drops back to normal.
    QCursor::setPos(combo->mapToGlobal(QPoint(20, 10)));
    EXPECT_TRUE(testing_support::waitFor([&] { return comboSkin->shownState() == VisualState::Normal; }))
        << "the edit field is not the button";
    QCursor::setPos(combo->mapToGlobal(QPoint(combo->width() - 6, 10)));
    EXPECT_TRUE(testing_support::waitFor([&] { return comboSkin->shownState() == VisualState::Hot; }));
    const QHeaderView *header = table->horizontalHeader();
    // (40, 5) lies inside the first section, which was resized to 120 wide, so the hot item is
    // index 0.
    QCursor::setPos(header->viewport()->mapToGlobal(QPoint(40, 5)));
    EXPECT_TRUE(testing_support::waitFor([&] { return headerSkin->tracker().hotItem() == 0; }));
    EXPECT_TRUE(testing_support::waitFor([&] { return comboSkin->shownState() == VisualState::Normal; }));
    // Back outside the form: the header's leave clears the hot item to -1.
    QCursor::setPos(10, 10);
    EXPECT_TRUE(testing_support::waitFor([&] { return headerSkin->tracker().hotItem() == -1; }));
}

} // namespace
} // namespace skin
