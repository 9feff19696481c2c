/*
 * Tests keyboard and accessibility behaviour of common::LinkLabel. The fixture builds a shown,
 * active window with a line edit followed by two links. Each link is given an opener that records
 * the address it is asked to open and reports success. One test moves focus with Tab, opens each
 * link with Return or Space, and compares grabbed images of a link with and without focus. The
 * other goes through the accessibility interface, checking the role, a name containing Chinese,
 * and the press action.
 */
#include "common/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "testing/WaitFor.h"
#include <gtest/gtest.h>

namespace {

// A window with a text field and two links, the addresses opened recorded.
class LinkLabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All widgets are children of window and are deleted with it; the fixture keeps only raw
        // pointers to them.
        auto *layout = new QVBoxLayout(&window);
        field = new QLineEdit(&window);
        home = new common::LinkLabel(
            QStringLiteral("主页:https://example.org/"), QStringLiteral("https://example.org/"), &window);
        bare = new common::LinkLabel(
            QStringLiteral("support@example.org"), QStringLiteral("mailto:support@example.org"), &window);
        for (common::LinkLabel *link : {home, bare})
            link->setOpener([this](const QString &address) {
                opened.append(address);
                return common::Outcome::success();
            });
        layout->addWidget(field);
        layout->addWidget(home);
        layout->addWidget(bare);
        window.show();
        window.activateWindow();
        // QApplication::focusWidget stays null until the window is active, so the focus checks
        // below need this wait.
        ASSERT_TRUE(testing_support::waitFor([&] { return QApplication::activeWindow() == &window; }));
    }

    QWidget window;
    QLineEdit *field = nullptr;
    common::LinkLabel *home = nullptr;
    common::LinkLabel *bare = nullptr;
    QStringList opened;
};

TEST_F(LinkLabelTest, TabReachesEachLinkAndReturnOrSpaceOpensIt)
{
    field->setFocus();
    // Tab from the line edit must land on the first link, which proves the links take focus by
    // Tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), home);
    QTest::keyClick(home, Qt::Key_Return);
    // Sent to whatever has focus, so it reaches bare only if pressing Return left focus on home.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bare);
    QTest::keyClick(bare, Qt::Key_Space);
    EXPECT_EQ(opened,
        (QStringList {QStringLiteral("https://example.org/"), QStringLiteral("mailto:support@example.org")}));
    // The focus mark: the focused link looks different from the same link without focus.
    const QImage focused = bare->grab().toImage();
    field->setFocus();
    EXPECT_NE(bare->grab().toImage(), focused);
}

TEST_F(LinkLabelTest, AssistiveTechnologySeesAChineseNamedLinkThatOpens)
{
    for (common::LinkLabel *link : {home, bare}) {
        QAccessibleInterface *link11y = QAccessible::queryAccessibleInterface(link);
        ASSERT_NE(link11y, nullptr);
        EXPECT_EQ(link11y->role(), QAccessible::Link);
        EXPECT_FALSE(link11y->text(QAccessible::Name).isEmpty());
        // The range U+4E00 to U+9FFF is the CJK Unified Ideographs block, so the name must hold at
        // least one Chinese character.
        EXPECT_TRUE(link11y->text(QAccessible::Name)
                        .contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))))
            << link11y->text(QAccessible::Name).toStdString();
        QAccessibleActionInterface *actions = link11y->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The press action must reach the same opener as the keys, giving the same list of
        // addresses below.
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_EQ(opened,
        (QStringList {QStringLiteral("https://example.org/"), QStringLiteral("mailto:support@example.org")}));
    // The visible text is only the address, yet the accessible name adds a Chinese prefix, so the
    // name is not simply the label's text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bare)->text(QAccessible::Name),
        QStringLiteral("邮箱：support@example.org"));
}

} // namespace
