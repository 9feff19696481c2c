// Real pointer moves on an X server: the hover, leave and press events come
// from Qt's own delivery, not from the test.

#include "skin/AttachSkin.h"
#include "skin/ui/SkinEngine.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include "testing/WaitFor.h"
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace skin {
namespace {

TEST(SkinPointer, HoverFadesHotInAndLeaveFadesBack)
{
    auto form = std::make_unique<QWidget>();
    form->setGeometry(100, 100, 300, 120);
    auto *first = new QPushButton(QStringLiteral("拍照"), form.get());
    first->setGeometry(20, 20, 100, 30);
    auto *second = new QPushButton(QStringLiteral("录像"), form.get());
    second->setGeometry(150, 20, 100, 30);
    QCursor::setPos(20, 20);
    AttachSkin(form.get());
    form->show();
    ASSERT_TRUE(
        testing_support::waitFor([&] { return form->windowHandle() && form->windowHandle()->isExposed(); }));

    const PushButtonSkin *skin = SkinEngine::instance().record(first)->button.get();
    QCursor::setPos(first->mapToGlobal(QPoint(50, 15)));
    ASSERT_TRUE(testing_support::waitFor([&] { return skin->machine().pointerInside(); }))
        << "no hover arrived";
    EXPECT_EQ(skin->machine().shownState(), VisualState::Hot);
    ASSERT_TRUE(testing_support::waitFor([&] { return skin->machine().fadeTimerId() == 0; }));
    EXPECT_EQ(skin->images().shown(), skin->images().state(VisualState::Hot));

    QCursor::setPos(second->mapToGlobal(QPoint(50, 15)));
    ASSERT_TRUE(testing_support::waitFor([&] { return !skin->machine().pointerInside(); }))
        << "no leave arrived";
    ASSERT_TRUE(testing_support::waitFor([&] { return skin->machine().fadeTimerId() == 0; }));
    EXPECT_EQ(skin->images().shown(), skin->images().state(VisualState::Normal));
    const PushButtonSkin *other = SkinEngine::instance().record(second)->button.get();
    EXPECT_EQ(other->machine().shownState(), VisualState::Hot);
}

} // namespace
} // namespace skin
