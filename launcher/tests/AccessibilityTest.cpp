// The panel for a keyboard user and for assistive technology: every control
// a mouse user clicks is a control with a role, a name and a press action,
// reachable with Tab and pressed with Return or Space.
#include <QAccessible>
#include <QApplication>

#include "LauncherWindowFixture.h"

namespace launcher_test {
namespace {

// Every interface below root, by its object's name.
void collect(QAccessibleInterface *root, QHash<QString, QAccessibleInterface *> &found)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        if (child->object())
            found.insert(child->object()->objectName(), child);
        collect(child, found);
    }
}

// The controls a mouse user clicks on the panel.
QStringList operableControls()
{
    QStringList names {"Go", "cancel", "ok", "Label1", "Label5", "Label6", "Image1", "Image2"};
    for (int i = 0; i < 8; ++i)
        names << QStringLiteral("imgTab(%1)").arg(i) << QStringLiteral("lblTab(%1)").arg(i);
    for (const launcher::ProgramEntry &entry : launcher::programTable())
        names << entry.iconName << entry.captionName;
    for (int i = 0; i < 5; ++i)
        names << QStringLiteral("lblSkin(%1)").arg(i);
    return names;
}

class LauncherAccessibilityTest : public LauncherWindowTest {
protected:
    QHash<QString, QAccessibleInterface *> tree()
    {
        QHash<QString, QAccessibleInterface *> found;
        collect(QAccessible::queryAccessibleInterface(m_window.get()), found);
        return found;
    }

    // A key as the keyboard delivers it: to the widget that has the focus.
    void press(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key);
    }

    QString focused() const
    {
        const QWidget *widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QString();
    }

    void openActive()
    {
        open();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }
};

TEST_F(LauncherAccessibilityTest, EveryControlHasARoleANameAndAPressAction)
{
    open();
    const QHash<QString, QAccessibleInterface *> found = tree();
    for (const QString &name : operableControls()) {
        SCOPED_TRACE(name.toStdString());
        QAccessibleInterface *control = found.value(name);
        ASSERT_NE(control, nullptr) << "not in the accessibility tree";
        const QAccessible::Role role = control->role();
        EXPECT_TRUE(role == QAccessible::Button || role == QAccessible::PageTab) << int(role);
        EXPECT_FALSE(control->text(QAccessible::Name).trimmed().isEmpty());
        ASSERT_NE(control->actionInterface(), nullptr);
        EXPECT_TRUE(
            control->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(found.value(QStringLiteral("imgTab(4)"))->text(QAccessible::Name), QStringLiteral("网站设计"));
    // The folder view names itself and its entries.
    QAccessibleInterface *folderView = found.value(QStringLiteral("WebBrowser8"));
    ASSERT_NE(folderView, nullptr);
    EXPECT_FALSE(folderView->text(QAccessible::Name).isEmpty());
}

TEST_F(LauncherAccessibilityTest, PressingThroughTheInterfaceDoesWhatAClickDoes)
{
    open();
    const QHash<QString, QAccessibleInterface *> found = tree();
    found.value(QStringLiteral("imgTab(3)"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(m_window->state().currentTab(), 3);
    EXPECT_TRUE(control<QLabel>(QStringLiteral("picTab(3)"))->isVisible());

    found.value(QStringLiteral("lblTab(6)"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(m_window->state().currentTab(), 6);
    EXPECT_FALSE(m_window->clipPlayer()->lastQueue().isEmpty()); // the time was spoken

    found.value(QStringLiteral("Label1"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(m_window->state().currentTab(), 0);
    EXPECT_EQ(control(QStringLiteral("Label1"))->text(), QStringLiteral("系统工具"));
}

TEST_F(LauncherAccessibilityTest, TabReachesTheControlsAndReturnPressesThem)
{
    openActive();
    QStringList reached;
    for (int i = 0; i < 60 && !reached.contains(focused()); ++i) {
        if (!focused().isEmpty())
            reached << focused();
        press(Qt::Key_Tab);
    }
    for (const char *name :
        {"Go", "imgTab(0)", "lblTab(0)", "imgTab(7)", "WebBrowser8", "Label1", "Label5", "Label6", "Image2"})
        EXPECT_TRUE(reached.contains(QString::fromUtf8(name)))
            << name << " not in " << reached.join(' ').toStdString();

    // Tab to a tab, then Return selects it and Space on the toggle shows the icons.
    while (focused() != QStringLiteral("imgTab(5)"))
        press(Qt::Key_Tab);
    EXPECT_TRUE(control(QStringLiteral("imgTab(5)"))->hasFocus());
    press(Qt::Key_Return);
    EXPECT_EQ(m_window->state().currentTab(), 5);
    control(QStringLiteral("Label1"))->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    EXPECT_EQ(m_window->state().currentTab(), 0);
    EXPECT_FALSE(m_window->state().folderViewShown());
    // With the icons showing, Tab reaches them.
    reached.clear();
    for (int i = 0; i < 60 && !reached.contains(focused()); ++i) {
        reached << focused();
        press(Qt::Key_Tab);
    }
    for (const launcher::ProgramEntry &entry : launcher::programTable())
        EXPECT_TRUE(reached.contains(entry.iconName)) << entry.iconName.toStdString();
}

// The keyboard focus shows; a click leaves the picture as it was.
TEST_F(LauncherAccessibilityTest, KeyboardFocusIsMarkedAndMouseFocusIsNot)
{
    openActive();
    auto *tab = control(QStringLiteral("imgTab(2)"));
    const QImage plain = tab->grab().toImage();
    tab->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(tab->grab().toImage() == plain);
    tab->clearFocus();
    tab->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(tab->grab().toImage() == plain);
    tab->clearFocus();
    EXPECT_TRUE(tab->grab().toImage() == plain);
}

TEST_F(LauncherAccessibilityTest, EscapeLeavesTheFolderViewInsteadOfClosingThePanel)
{
    openActive();
    auto *folderView = control<launcher::FolderView>(QStringLiteral("WebBrowser8"));
    folderView->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(folderView->hasFocus());
    press(Qt::Key_Escape);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_FALSE(folderView->hasFocus());
    EXPECT_EQ(focused(), QStringLiteral("imgTab(0)"));
    // Elsewhere Esc still closes the panel.
    press(Qt::Key_Escape);
    EXPECT_FALSE(m_window->isVisible());
}

// In the folder view Return opens the current entry, as a click does.
TEST_F(LauncherAccessibilityTest, ReturnInTheFolderViewOpensTheEntry)
{
    QTemporaryDir folder;
    copySkins(folder.path());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("电脑工具/更多")));
    open(folder.path());
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    auto *folderView = control<launcher::FolderView>(QStringLiteral("WebBrowser8"));
    folderView->setFocus(Qt::TabFocusReason);
    folderView->setCurrentRow(0);
    press(Qt::Key_Return);
    EXPECT_EQ(folderView->folder(), folder.filePath(QStringLiteral("电脑工具/更多")));
}

} // namespace
} // namespace launcher_test
