#include "common/Application.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class ApplicationSetUp : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        common::setUpApplication(*qApp, QStringLiteral("Resizo"), QStringLiteral("标题"));
    }
};

TEST_F(ApplicationSetUp, QtsStandardTextsAreChinese)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_NE(lookIn->text(), QStringLiteral("Look in:"));
    EXPECT_TRUE(lookIn->text().contains(QStringLiteral("查找范围"))) << lookIn->text().toStdString();
    // The type column's text, which Qt's own catalog lacks.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("文件夹"));
}

// Ready-drawn in the sizes an X11 window is given, so that showing the first
// window draws no SVG.
TEST_F(ApplicationSetUp, WindowsCarryTheProgramsIconReadyDrawn)
{
    const QIcon icon = QApplication::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 32, 64, 128})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    // The picture itself, not an empty one: the icon's face is opaque in the middle.
    const QImage middle = icon.pixmap(QSize(32, 32)).toImage();
    ASSERT_EQ(middle.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(middle.pixel(16, 6)), 255);
}

struct EnterCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class EnterOnButton : public ApplicationSetUp, public ::testing::WithParamInterface<EnterCase> { };

// Each window holds two buttons; the second has the focus and Enter must
// click it exactly once, in an ordinary window as in a dialog (where Qt
// itself already takes Enter).
template <typename Window> void expectEnterClicksFocusedButtonOnce(const EnterCase &enter)
{
    Window window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QPushButton(QStringLiteral("开始"), &window);
    auto *second = new QPushButton(QStringLiteral("关 闭"), &window);
    layout->addWidget(first);
    layout->addWidget(second);
    int firstClicks = 0, secondClicks = 0;
    QObject::connect(first, &QPushButton::clicked, [&] { ++firstClicks; });
    QObject::connect(second, &QPushButton::clicked, [&] { ++secondClicks; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    second->setFocus();
    ASSERT_TRUE(second->hasFocus());
    QTest::keyClick(second, enter.key, enter.modifiers);
    // Clicks are synchronous: whatever Enter did has happened by now.
    EXPECT_EQ(secondClicks, 1);
    EXPECT_EQ(firstClicks, 0);
}

TEST_P(EnterOnButton, ClicksTheFocusedButtonOnce)
{
    expectEnterClicksFocusedButtonOnce<QWidget>(GetParam());
    expectEnterClicksFocusedButtonOnce<QDialog>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterOnButton,
    ::testing::Values(
        EnterCase {Qt::Key_Return, Qt::NoModifier}, EnterCase {Qt::Key_Enter, Qt::KeypadModifier}));

TEST_F(ApplicationSetUp, OtherKeysAndModifiedEnterDoNotClick)
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("开始"), &window);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(button, Qt::Key_A);
    EXPECT_EQ(clicks, 0);
}

} // namespace
