/*
 * Checks that the capture window's toolbar buttons, colour swatches and font size box can be
 * found, named and pressed through Qt's accessibility interfaces and reached with the keyboard.
 * Before each test, the fixture shows a CaptureWindow over a plain grey picture and drags out a
 * selection so that the toolbar has something to act on. The tests then gather the visible buttons
 * by walking the accessibility tree, or move focus with keys. They press buttons either through
 * the press action or with Return and Space, and read the result back from the window's session,
 * its style panel and the colour picker.
 */
#include "capture/ui/CaptureWindow.h"
#include "capture/ui/ColourPicker.h"
#include "capture/ui/SizeBox.h"
#include "capture/ui/StylePanel.h"
#include "capture/ui/Toolbar.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace capture;

namespace {

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage screen(800, 600, QImage::Format_RGB32);
        screen.fill(Qt::darkGray);
        CaptureHooks hooks;
        // Publishing always succeeds and reported errors are dropped, so nothing outside the
        // window reacts to a press.
        hooks.publish = [](const QImage &) { return common::Outcome::success(); };
        hooks.reportError = [](QWidget *, const QString &) {};
        window = std::make_unique<CaptureWindow>(screen, hooks);
        window->show();
        window->activateWindow();
        // A fatal failure here stops SetUp, and the test body then does not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Dragging from (100, 100) to (300, 250) leaves the selection {100, 100, 200, 150}, which
        // the keyboard test expects to be unchanged.
        QTest::mousePress(window.get(), Qt::LeftButton, {}, {100, 100});
        QTest::mouseMove(window.get(), {300, 250});
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, {300, 250});
    }

    // Every operable button under an interface: role, name and press action.
    static void collectButtons(QAccessibleInterface *node, QList<QAccessibleInterface *> *out)
    {
        // The walk is depth first, and each button is added before its own children are searched.
        // An invisible child is skipped together with its whole subtree, so the swatches of a
        // hidden style panel are not counted. A failed ASSERT_NE returns only from this level of
        // the recursion.
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            ASSERT_NE(child, nullptr);
            if (child->state().invisible)
                continue;
            if (child->role() == QAccessible::Button)
                out->append(child);
            collectButtons(child, out);
        }
    }

    // Returns the first button whose accessible name matches exactly, or nullptr when none does.
    static QAccessibleInterface *named(const QList<QAccessibleInterface *> &buttons, const QString &name)
    {
        for (QAccessibleInterface *b : buttons) {
            if (b->text(QAccessible::Name) == name)
                return b;
        }
        return nullptr;
    }

    std::unique_ptr<CaptureWindow> window;
};

} // namespace

// Each toolbar button and colour swatch is a button with its tool tip text
// as its name and a press action; the font size is named.
TEST_F(AccessibilityTest, TreeShowsEveryToolbarButtonAndColourWithANameAndAnAction)
{
    Toolbar *bar = window->toolbar();
    // Choosing the text tool shows the style panel. Its swatches then become visible and enter the
    // count below.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->buttonRect(ToolbarButton::Text).center());
    ASSERT_TRUE(window->stylePanel()->isVisible());

    QList<QAccessibleInterface *> buttons;
    collectButtons(QAccessible::queryAccessibleInterface(window.get()), &buttons);
    // Every toolbar button plus the 16 swatches. This count holds only because the panel was shown
    // above.
    ASSERT_EQ(buttons.size(), kToolbarButtonCount + 16);
    QStringList names;
    for (QAccessibleInterface *button : buttons) {
        const QString name = button->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty());
        names << name;
        ASSERT_NE(button->actionInterface(), nullptr) << name.toStdString();
        EXPECT_TRUE(
            button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << name.toStdString();
        EXPECT_FALSE(button->rect().isEmpty()) << name.toStdString();
    }
    for (ToolbarButton b : kToolbarButtons)
        EXPECT_TRUE(names.contains(Toolbar::toolTipOf(b))) << Toolbar::toolTipOf(b).toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("蓝色")));

    // The font size field is an editable text, not a button, so it is looked up directly instead
    // of through the walk.
    QAccessibleInterface *size
        = QAccessible::queryAccessibleInterface(window->stylePanel()->sizeBox()->sizeText());
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->text(QAccessible::Name), QStringLiteral("字号"));
    EXPECT_EQ(size->role(), QAccessible::EditableText);
}

// Pressing through the interface does what a click does.
TEST_F(AccessibilityTest, PressingAToolOrAColourThroughTheInterfaceActsLikeAClick)
{
    QList<QAccessibleInterface *> buttons;
    collectButtons(QAccessible::queryAccessibleInterface(window->toolbar()), &buttons);
    QAccessibleInterface *rectangle = named(buttons, QStringLiteral("添加矩形"));
    ASSERT_NE(rectangle, nullptr);
    // The press goes through the accessibility action alone, and no mouse event is sent.
    rectangle->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->session().tool(), Tool::Rectangle);
    EXPECT_TRUE(window->session().toolActive());
    EXPECT_TRUE(window->stylePanel()->isVisible());
    // The button's checked state must follow the tool that the press chose.
    EXPECT_TRUE(rectangle->state().checked);

    buttons.clear();
    // The rectangle tool showed the style panel, so the picker's swatches are visible and the walk
    // finds them.
    collectButtons(QAccessible::queryAccessibleInterface(window->stylePanel()->colourPicker()), &buttons);
    QAccessibleInterface *blue = named(buttons, QStringLiteral("蓝色"));
    ASSERT_NE(blue, nullptr);
    blue->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->stylePanel()->colour(), QColor(0, 0, 255));
}

// Tab reaches the toolbar, the colours and the font size; the arrows move
// between buttons; Return and Space press.
TEST_F(AccessibilityTest, KeyboardReachesAndPressesTheButtons)
{
    Toolbar *bar = window->toolbar();
    // The first Tab from the window must land on the toolbar.
    QTest::keyClick(window.get(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    // Left to right: rectangle, ellipse, text.
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    // Starting from the rectangle, two presses of Right give the place of the text button.
    EXPECT_EQ(Toolbar::buttonAtPlace(bar->focusedButton()), ToolbarButton::Text);
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_EQ(window->session().tool(), Tool::Text);
    ASSERT_TRUE(window->stylePanel()->isVisible());
    // The arrows stay in the toolbar: the selection does not move.
    EXPECT_EQ(window->session().selection(), (Selection {100, 100, 200, 150}));

    // Tab leaves the toolbar for the colour picker of the panel that was just shown.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ColourPicker *colours = window->stylePanel()->colourPicker();
    ASSERT_EQ(QApplication::focusWidget(), colours);
    // From black down to white, then right to silver.
    QTest::keyClick(colours, Qt::Key_Down);
    QTest::keyClick(colours, Qt::Key_Right);
    QTest::keyClick(colours, Qt::Key_Space);
    // Silver is (0xc0, 0xc0, 0xc0). Space picks the swatch that has focus.
    EXPECT_EQ(colours->colour(), QColor(0xc0, 0xc0, 0xc0));

    QTest::keyClick(colours, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->stylePanel()->sizeBox()->sizeText());
    // Escape still closes from anywhere.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape sent to the size field still hides the whole capture window.
    EXPECT_FALSE(window->isVisible());
}
