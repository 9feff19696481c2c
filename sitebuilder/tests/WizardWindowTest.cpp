/*
 * Drives the site wizard window end to end under GoogleTest. Each test gets a new WizardWindow
 * built over the program data folder and a temporary desktop folder, shown on screen, and works it
 * through named child controls, Next and Back clicks and key presses. Dialogs the window opens go
 * through ModalDriver: a test queues a handler with expect() that receives the dialog, or reads
 * the texts collected by messages(). Steps are compared as WizardStep values and as ints, so the
 * tests rely on the steps running in order from Welcome to Finish. Several tests end by inspecting
 * the files written under the temporary folder.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EditorScripts.h"
#include "ModalDriver.h"
#include "TestFiles.h"
#include "common/GbkText.h"
#include "sitebuilder/core/BuildCommand.h"
#include "sitebuilder/core/ProjectFile.h"
#include "sitebuilder/ui/AboutDialog.h"
#include "sitebuilder/ui/AddPageDialog.h"
#include "sitebuilder/ui/PageEditor.h"
#include "sitebuilder/ui/PagesPanel.h"
#include "sitebuilder/ui/TemplatePage.h"
#include "sitebuilder/ui/WizardWindow.h"
#include "skin/ui/SkinEngine.h"
#include "testing/TestPaths.h"
#include "testing/WaitFor.h"

using namespace sitebuilder;
using sitebuilder::testsupport::ModalDriver;
using testing_support::waitFor;

namespace {

// Program data folder inside the source tree; both the window and buildFromProjectFile read their
// templates from here.
QString deliveredData()
{
    return testing_support::sourceDir() + QStringLiteral("/data/Webloom");
}

// Fixture shared by every test below; the window is built new for each test and looked up only
// through child object names.
class WizardWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The desktop folder and the author name given here are the defaults the first test reads
        // back: the author box shows tester and the destination falls under the desktop folder.
        m_window = std::make_unique<WizardWindow>(
            WizardSettings {deliveredData(), m_desktop.path(), QStringLiteral("tester")});
        m_window->show();
        // An ASSERT in SetUp ends the test before its body if the window is never exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Uses EXPECT rather than ASSERT because GoogleTest's ASSERT macros only compile in functions
    // returning void; a missing name is reported with the name, and nullptr is returned.
    template <typename T> T *control(const QString &name) const
    {
        T *found = m_window->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit *box(const char *name) const { return control<QLineEdit>(QLatin1String(name)); }
    void next() { control<QPushButton>(QStringLiteral("cmdNext"))->click(); }
    void back() { control<QPushButton>(QStringLiteral("cmdBack"))->click(); }
    // Only moves forward, one Next at a time, and relies on each Next on the way being accepted,
    // since a refused Next leaves step() unchanged.
    void goTo(WizardStep step)
    {
        while (m_window->step() != step)
            next();
    }
    QString headerTitle() const { return control<QLabel>(QStringLiteral("lblPage"))->text(); }
    // The box the window gives the focus to, whether or not the window is
    // the active one just then.
    QWidget *focused() const { return m_window->focusWidget(); }

    // Temporary folder passed to the window as its desktop; it is removed with the fixture, so
    // each test starts with an empty one.
    QTemporaryDir m_desktop;
    ModalDriver m_modals;
    // Declared last so it is destroyed first, before the modal driver and the temporary folder it
    // writes into.
    std::unique_ptr<WizardWindow> m_window;
};

TEST_F(WizardWindowTest, StartsWithTheDefaults)
{
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Webloom-网站创建向导2.0"));
    EXPECT_EQ(box("txtAuthor")->text(), QStringLiteral("tester"));
    // The default destination and project path are both built from the desktop folder and one site
    // name, the project adding .qsp.
    EXPECT_EQ(box("txtDestination")->text(), m_desktop.filePath(QStringLiteral("我的网站")));
    EXPECT_EQ(box("txtProject(0)")->text(), m_desktop.filePath(QStringLiteral("我的网站.qsp")));
    EXPECT_FALSE(box("txtProject(0)")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("cmdBack"))->isVisible());
    EXPECT_FALSE(control<QWidget>(QStringLiteral("fraTop"))->isVisible());
    EXPECT_EQ(m_window->templatePage()->selectedIndex(), 0);
}

// One refused Next: the step to stand on, a change that breaks an input there, the expected
// message as UTF-8 and the objectName that must get the focus. change is a plain function pointer,
// so each row's lambda must capture nothing.
struct RefusalRow {
    WizardStep step;
    void (*change)(WizardWindowTest *, QWidget *);
    const char *message;
    const char *focus;
};

TEST_F(WizardWindowTest, RefusedNextStaysWithMessageAndFocus)
{
    const RefusalRow rows[] = {
        {WizardStep::Project,
            [](WizardWindowTest *, QWidget *w) {
                w->findChild<QRadioButton *>(QStringLiteral("optProject(2)"))->click();
                w->findChild<QLineEdit *>(QStringLiteral("txtProject(1)"))
                    ->setText(QStringLiteral("/no/such.qsp"));
            },
            "无效的项目文件加载。", "txtProject(1)"},
        {WizardStep::Information,
            [](WizardWindowTest *, QWidget *w) {
                w->findChild<QLineEdit *>(QStringLiteral("txtAuthor"))->clear();
            },
            "你必须提供所需的信息才能继续。", "txtTitle"},
        {WizardStep::Destination,
            [](WizardWindowTest *, QWidget *w) {
                w->findChild<QLineEdit *>(QStringLiteral("txtDestination"))->clear();
            },
            "你必须提供目标文件夹。", "txtDestination"},
        {WizardStep::Destination,
            [](WizardWindowTest *, QWidget *w) {
                w->findChild<QLineEdit *>(QStringLiteral("txtDestination"))->setText(QStringLiteral("  "));
            },
            "您指定的目标路径无效，请提供完整路径。", "txtDestination"},
    };
    // Rows are listed in step order so goTo only ever moves forward; the two Destination rows
    // reuse the same page.
    for (const RefusalRow &row : rows) {
        goTo(row.step);
        row.change(this, m_window.get());
        // Cleared so only the message from this one Next is compared.
        m_modals.clear();
        next();
        EXPECT_EQ(m_window->step(), row.step);
        ASSERT_EQ(m_modals.messages(), QStringList {QString::fromUtf8(row.message)});
        // Focus may move only once queued events run, so this polls instead of reading it at once.
        ASSERT_TRUE(waitFor([&] { return focused() && focused()->objectName() == QLatin1String(row.focus); }))
            << row.focus;
        // Repair what the row broke, so the next row can pass this page.
        control<QRadioButton>(QStringLiteral("optProject(0)"))->click();
        box("txtAuthor")->setText(QStringLiteral("tester"));
        box("txtDestination")->setText(m_desktop.filePath(QStringLiteral("site")));
    }
    // No Next on the Destination page was ever accepted, so nothing may have been created at the
    // repaired destination.
    EXPECT_FALSE(QFileInfo::exists(m_desktop.filePath(QStringLiteral("site"))));
}

TEST_F(WizardWindowTest, BackShowsItsOwnHeadersAndKeepsWhatWasTyped)
{
    goTo(WizardStep::Destination);
    box("txtDestination")->setText(QStringLiteral("/elsewhere"));
    back();
    // Going back to the pages step leaves the first page selected.
    EXPECT_EQ(m_window->pagesPanel()->selectedPosition(), 0);
    back();
    EXPECT_EQ(headerTitle(), QStringLiteral("编辑网站内容"));
    // Reached by Back, the title box gets the focus with its caret at the end and nothing
    // selected, unlike the whole selection Enter gives the destination box.
    ASSERT_TRUE(waitFor([&] { return focused() == box("txtTitle"); }));
    EXPECT_FALSE(box("txtTitle")->hasSelectedText());
    EXPECT_EQ(box("txtTitle")->cursorPosition(), box("txtTitle")->text().size());
    back();
    back();
    EXPECT_EQ(headerTitle(), QStringLiteral("选择网页模板"));
    back();
    EXPECT_EQ(m_window->step(), WizardStep::Welcome);
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("cmdBack"))->isVisible());
    goTo(WizardStep::Destination);
    EXPECT_EQ(headerTitle(), QStringLiteral("选择目标"));
    // What was typed before going back is still there after walking forward again.
    EXPECT_EQ(box("txtDestination")->text(), QStringLiteral("/elsewhere"));
}

// Each project option enables only its own path box: option 1 the box for the file to write,
// option 2 the load box with its Browse button, option 0 neither.
TEST_F(WizardWindowTest, ProjectOptionsEnableTheirOwnBoxes)
{
    goTo(WizardStep::Project);
    control<QRadioButton>(QStringLiteral("optProject(1)"))->click();
    EXPECT_TRUE(box("txtProject(0)")->isEnabled());
    EXPECT_FALSE(box("txtProject(1)")->isEnabled());
    control<QRadioButton>(QStringLiteral("optProject(2)"))->click();
    EXPECT_FALSE(box("txtProject(0)")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("cmdBrowsePro(1)"))->isEnabled());
    control<QRadioButton>(QStringLiteral("optProject(0)"))->click();
    EXPECT_FALSE(box("txtProject(1)")->isEnabled());
}

// However the option changes (a click, the arrow keys, a screen reader's
// action), its box and Browse button follow it.
TEST_F(WizardWindowTest, ProjectOptionsFollowTheOptionHoweverItChanges)
{
    goTo(WizardStep::Project);
    // Two ways to check an option. setChecked emits toggled but no clicked signal, so the first
    // way only passes if the boxes follow the checked state itself.
    const auto choose = std::vector<std::function<void(QRadioButton *)>> {
        [](QRadioButton *option) { option->setChecked(true); },
        [](QRadioButton *option) {
            // ASSERT works inside these lambdas because they return void; a failure ends only the
            // lambda.
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(option);
            ASSERT_NE(spoken, nullptr);
            ASSERT_NE(spoken->actionInterface(), nullptr);
            spoken->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        },
    };
    for (std::size_t way = 0; way < choose.size(); ++way) {
        // Reset to option 0 each round, so checking the load option is a real change.
        control<QRadioButton>(QStringLiteral("optProject(0)"))->setChecked(true);
        QRadioButton *load = control<QRadioButton>(QStringLiteral("optProject(2)"));
        choose[way](load);
        // A screen reader's press is animated: it lands a moment later.
        ASSERT_TRUE(waitFor([&] { return load->isChecked(); })) << way;
        EXPECT_TRUE(box("txtProject(1)")->isEnabled()) << way;
        EXPECT_TRUE(control<QPushButton>(QStringLiteral("cmdBrowsePro(1)"))->isEnabled()) << way;
        EXPECT_FALSE(box("txtProject(0)")->isEnabled()) << way;
        QRadioButton *none = control<QRadioButton>(QStringLiteral("optProject(0)"));
        choose[way](none);
        ASSERT_TRUE(waitFor([&] { return none->isChecked(); })) << way;
        EXPECT_FALSE(box("txtProject(1)")->isEnabled()) << way;
    }
}

// What a screen reader meets on each page: every control a user operates
// says what it is, has a name and can be worked through its action.
TEST_F(WizardWindowTest, EveryControlHasARoleANameAndAnAction)
{
    // Roles counted as something a user operates; anything else is only walked through for its
    // children.
    const auto operable = [](QAccessible::Role role) {
        switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ButtonMenu:
        case QAccessible::Link:
        case QAccessible::EditableText:
        case QAccessible::List:
        case QAccessible::ComboBox:
            return true;
        default:
            return false;
        }
    };
    // Text boxes, lists and combo boxes are worked by typing or choosing, so only the other
    // operable roles must offer an action.
    const auto pressable = [](QAccessible::Role role) {
        return role != QAccessible::EditableText && role != QAccessible::List
            && role != QAccessible::ComboBox;
    };
    QStringList faults;
    int checked = 0;
    // Held in a std::function so the lambda can call itself for each child.
    std::function<void(QAccessibleInterface *, const QString &)> walk
        = [&](QAccessibleInterface *node, const QString &page) {
              // Hidden subtrees are skipped, so each step's walk sees only the page then on
              // screen.
              if (!node || node->state().invisible)
                  return;
              // The editors' documents are web content with a tree of their own.
              if (qobject_cast<PageEditor *>(node->object()))
                  return;
              const QAccessible::Role role = node->role();
              if (operable(role)) {
                  ++checked;
                  const QString name = node->text(QAccessible::Name);
                  // Fault label as step number, objectName and accessible name, so the report
                  // shows where each fault is.
                  const QString what = page + u'/'
                      + (node->object() ? node->object()->objectName() : QString()) + u'/' + name;
                  if (name.trimmed().isEmpty())
                      faults.append(what + QStringLiteral(": no name"));
                  // A disabled control offers no action until it is enabled.
                  if (pressable(role) && !node->state().disabled
                      && (!node->actionInterface() || node->actionInterface()->actionNames().isEmpty()))
                      faults.append(what + QStringLiteral(": no action"));
              }
              for (int i = 0; i < node->childCount(); ++i)
                  walk(node->child(i), page);
          };
    // Walks Welcome through Destination. Finish is left out, since Next from Destination builds
    // the site.
    for (int step = 0; step <= static_cast<int>(WizardStep::Destination); ++step) {
        goTo(static_cast<WizardStep>(step));
        walk(QAccessible::queryAccessibleInterface(m_window.get()), QString::number(step));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // Guards against a walk that found nothing and so passed with no faults.
    EXPECT_GT(checked, 0);

    // The two Browse buttons say what each is for.
    const QString first
        = QAccessible::queryAccessibleInterface(control<QPushButton>(QStringLiteral("cmdBrowsePro(0)")))
              ->text(QAccessible::Name);
    const QString second
        = QAccessible::queryAccessibleInterface(control<QPushButton>(QStringLiteral("cmdBrowsePro(1)")))
              ->text(QAccessible::Name);
    // Two Browse buttons with the same visible caption must still differ for a screen reader.
    EXPECT_NE(first, second);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box("txtProject(1)"))->text(QAccessible::Name),
        QStringLiteral("加载"));
    // The template's address is read whole, though its caption is shortened.
    const QString address
        = QAccessible::queryAccessibleInterface(control<QWidget>(QStringLiteral("lblWebsite")))
              ->text(QAccessible::Name);
    const QString whole = control<QLabel>(QStringLiteral("lblWebsite"))->toolTip();
    EXPECT_FALSE(whole.isEmpty());
    // The accessible name must end with the whole address kept in the tooltip, even where the
    // caption shows it shortened.
    EXPECT_TRUE(address.endsWith(whole)) << address.toStdString();
}

// From the keyboard alone: the arrow keys choose the option, Tab reaches its
// Browse button and Return opens the dialog it stands for.
TEST_F(WizardWindowTest, TheProjectPageWorksFromTheKeyboard)
{
    // Key presses go to the focus widget, and keyboard navigation only acts in the active window.
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    goTo(WizardStep::Project);
    // The arrow key moves the check from the default option to option 1, which enables its path
    // box.
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optProject(1)"))->isChecked());
    EXPECT_TRUE(box("txtProject(0)")->isEnabled());
    QPushButton *browse = control<QPushButton>(QStringLiteral("cmdBrowsePro(0)"));
    // At most eight Tabs, so a Browse button outside the tab chain fails at the next line instead
    // of looping on.
    for (int tab = 0; tab < 8 && focused() != browse; ++tab)
        QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), browse);
    bool dialogShown = false;
    // The handler runs while the dialog is open and closes it, so the key press returns.
    m_modals.expect([&](QWidget *dialog) {
        dialogShown = true;
        dialog->close();
    });
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(m_window->step(), WizardStep::Project);
    // Once the dialog closes, focus lands in the path box of the chosen option.
    EXPECT_EQ(focused(), box("txtProject(0)"));
}

TEST_F(WizardWindowTest, APageWithScriptsSaysSoOverItsEditor)
{
    goTo(WizardStep::Pages);
    PagesPanel *pages = m_window->pagesPanel();
    pages->setPages({SitePage {kHomePageName, QStringLiteral("<body>home</body>")},
        SitePage {QStringLiteral("Game"),
            QStringLiteral("<body><script>document.body.innerHTML='x'</script></body>")}});
    QLabel *note = control<QLabel>(QStringLiteral("lblScripts"));
    pages->selectPage(1);
    EXPECT_TRUE(note->isVisible());
    // The note about scripts must sit outside the area of the selected page's editor.
    EXPECT_FALSE(note->geometry().intersects(pages->editor(1)->parentWidget()->geometry()));
    pages->selectPage(0);
    EXPECT_FALSE(note->isVisible());
}

// The page toolbar's picture buttons are reached with Tab and pressed with
// Return, like any button.
TEST_F(WizardWindowTest, TheToolbarButtonsWorkFromTheKeyboard)
{
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    goTo(WizardStep::Pages);
    // From the page list, Tab goes on to the formatting buttons above the
    // editor, and the one reached shows the focus.
    QTest::keyClick(focused(), Qt::Key_Tab);
    QWidget *bold = nullptr;
    // widgetForAction returns null for a toolbar that lacks the action, so this keeps the first
    // button found across all toolbars.
    for (QToolBar *toolbar : m_window->findChildren<QToolBar *>())
        bold = bold ? bold
                    : toolbar->widgetForAction(m_window->pagesPanel()->toolbarAction(QStringLiteral("Bold")));
    EXPECT_EQ(focused(), bold);
    // The focus marker is shown on the button reached by keyboard.
    EXPECT_TRUE(control<QWidget>(QStringLiteral("toolbarFocus"))->isVisible());
    // The page buttons come before the list.
    QWidget *add = nullptr;
    for (QToolBar *toolbar : m_window->findChildren<QToolBar *>())
        add = add ? add
                  : toolbar->widgetForAction(m_window->pagesPanel()->toolbarAction(QStringLiteral("Add")));
    ASSERT_NE(add, nullptr);
    // Shift+Tab at most three times from the list, so the Add button must come shortly before it
    // in tab order.
    m_window->pagesPanel()->focusPageList();
    for (int tab = 0; tab < 3 && focused() != add; ++tab)
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), add);
    bool dialogShown = false;
    m_modals.expect([&](QWidget *dialog) {
        // Set only when the dialog opened is an AddPageDialog, not any other modal.
        dialogShown = qobject_cast<AddPageDialog *>(dialog) != nullptr;
        dialog->close();
    });
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(m_window->step(), WizardStep::Pages);
}

TEST_F(WizardWindowTest, LoadsAProjectOnLeavingTheProjectPage)
{
    SiteProject stored;
    stored.templateName = QStringLiteral("素笺 Paper");
    stored.title = QStringLiteral("旧站");
    stored.author = QStringLiteral("老王");
    stored.destination = QStringLiteral("/srv/old");
    stored.pages = {SitePage {kHomePageName, QStringLiteral("<html><body><p>home</p></body></html>")},
        SitePage {QStringLiteral("News"), QStringLiteral("<html><body><p>news</p></body></html>")}};
    const QString path = m_desktop.filePath(QStringLiteral("old.qsp"));
    // Writes a project with a second page and a non-default template, title, author and
    // destination.
    ASSERT_TRUE(saveProject(stored, path));

    goTo(WizardStep::Project);
    control<QRadioButton>(QStringLiteral("optProject(2)"))->click();
    box("txtProject(1)")->setText(path);
    next();
    // The project is read when leaving the Project page, and the wizard goes on to Template.
    EXPECT_EQ(m_window->step(), WizardStep::Template);
    const QListWidget *list = m_window->templatePage()->list();
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("素笺 Paper"));
    EXPECT_EQ(box("txtTitle")->text(), QStringLiteral("旧站"));
    EXPECT_EQ(box("txtAuthor")->text(), QStringLiteral("老王"));
    EXPECT_EQ(box("txtDestination")->text(), QStringLiteral("/srv/old"));
    PagesPanel *pages = m_window->pagesPanel();
    EXPECT_EQ(pages->pageNames(), (QStringList {kHomePageName, QStringLiteral("News")}));
    // Editor content loads asynchronously, so wait until the second editor reports ready before
    // reading its HTML.
    ASSERT_TRUE(waitFor([&] { return pages->editor(1)->isReady(); }));
    EXPECT_TRUE(pages->editor(1)->documentHtml().contains(QStringLiteral("<p>news</p>")));
}

TEST_F(WizardWindowTest, EnterSevenTimesBuildsTheSampleSite)
{
    for (int press = 1; press <= 6; ++press) {
        // Falls back to the window when nothing has the focus, so Return always has a target.
        QWidget *target = m_window->focusWidget() ? m_window->focusWidget() : m_window.get();
        QTest::keyClick(target, Qt::Key_Return);
        // Each Return must move exactly one step: press 1 to step 1 and so on to 6; collected
        // messages are printed on failure.
        ASSERT_EQ(static_cast<int>(m_window->step()), press) << m_modals.messages().join(u'\n').toStdString();
        if (m_window->step() == WizardStep::Destination) {
            // Reached by Enter, the destination is selected whole, so typing
            // replaces it.
            QApplication::processEvents();
            EXPECT_EQ(box("txtDestination")->selectedText(), box("txtDestination")->text());
        }
    }
    // The delivered template builds a site without problems to report.
    EXPECT_TRUE(m_modals.messages().isEmpty()) << m_modals.messages().join(u'\n').toStdString();
    // The default site folder under the desktop, as in the defaults test.
    const QString site = m_desktop.filePath(QStringLiteral("我的网站"));
    EXPECT_TRUE(QFileInfo::exists(site + QStringLiteral("/index.htm")));
    EXPECT_TRUE(QFileInfo::exists(site + QStringLiteral("/files/style.css")));
    // The seventh would open the site in a browser: untick that first.
    control<QCheckBox>(QStringLiteral("chkView"))->setChecked(false);
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Return);
    // The seventh Return finishes and hides the window.
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(WizardWindowTest, AboutSwitchesItsCreditsAndIsSkinned)
{
    // The main window is skinned from construction on.
    EXPECT_TRUE(skin::SkinEngine::instance().isSkinned(m_window.get()));
    bool checked = false;
    // Runs while the About dialog is modal; pressing OK accepts it so the click below returns.
    m_modals.expect([&](QWidget *modal) {
        auto *about = qobject_cast<AboutDialog *>(modal);
        ASSERT_NE(about, nullptr);
        checked = true;
        EXPECT_EQ(about->windowTitle(), QStringLiteral("关于版权"));
        EXPECT_TRUE(skin::SkinEngine::instance().isSkinned(about));
        auto *language = about->findChild<QPushButton *>(QStringLiteral("cmdLanguage"));
        EXPECT_EQ(language->text(), QStringLiteral("中 文"));
        language->click();
        EXPECT_TRUE(about->showsChinese());
        EXPECT_EQ(language->text(), QStringLiteral("English"));
        about->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    });
    control<QPushButton>(QStringLiteral("cmdAbout"))->click();
    // Proves the handler ran, since the checks inside only count if it did.
    EXPECT_TRUE(checked);
}

TEST_F(WizardWindowTest, AnEmptyCatalogRefusesTheTemplatePage)
{
    // An empty program folder gives the window no templates.
    QTemporaryDir emptyProgram;
    m_window = std::make_unique<WizardWindow>(
        WizardSettings {emptyProgram.path(), m_desktop.path(), QStringLiteral("tester")});
    m_window->show();
    // Welcome and Project accept their defaults, so the Template step is reached even with no
    // templates.
    goTo(WizardStep::Template);
    EXPECT_TRUE(control<QLabel>(QStringLiteral("lblNoTemplate"))->isVisible());
    next();
    EXPECT_EQ(m_window->step(), WizardStep::Template);
    EXPECT_EQ(m_modals.messages(), QStringList {wizard_messages::kNoTemplate});
}

TEST_F(WizardWindowTest, WhatTheSiteWouldShowBrokenIsReportedAfterTheBuild)
{
    goTo(WizardStep::Pages);
    m_window->pagesPanel()->setPages({SitePage {
        kHomePageName, QStringLiteral("<body><a href=\"nowhere.htm\">x</a><img src=\"gone.png\"></body>")}});
    // Passing Destination builds the site; the broken references come back as a single report.
    goTo(WizardStep::Finish);
    ASSERT_EQ(m_modals.messages().size(), 1);
    const QString report = m_modals.messages().front();
    EXPECT_TRUE(report.startsWith(QStringLiteral("网站已经生成"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("nowhere.htm")));
    EXPECT_TRUE(report.contains(QStringLiteral("gone.png")));
}

TEST_F(WizardWindowTest, CancelWritesNothing)
{
    goTo(WizardStep::Destination);
    control<QPushButton>(QStringLiteral("cmdCancel"))->click();
    EXPECT_FALSE(m_window->isVisible());
    // Even the default folders were not created.
    EXPECT_TRUE(QDir(m_desktop.path()).isEmpty());
}

TEST_F(WizardWindowTest, AGenerationFailureStaysOnTheDestinationPage)
{
    // An ordinary file, so no folder can be created beneath it.
    const QString blocker = m_desktop.filePath(QStringLiteral("file"));
    sitebuilder::testfiles::writeBytes(blocker, "x");
    goTo(WizardStep::Destination);
    box("txtDestination")->setText(blocker + QStringLiteral("/site"));
    next();
    EXPECT_EQ(m_window->step(), WizardStep::Destination);
    ASSERT_EQ(m_modals.messages().size(), 1);
    // The message names the blocking path.
    EXPECT_TRUE(m_modals.messages().first().contains(blocker));
    // The refused destination stays as typed.
    EXPECT_EQ(box("txtDestination")->text(), blocker + QStringLiteral("/site"));

    // A project file that cannot be written is reported too, after the site.
    back();
    back();
    back();
    back();
    control<QRadioButton>(QStringLiteral("optProject(1)"))->click();
    box("txtProject(0)")->setText(blocker + QStringLiteral("/site.qsp"));
    goTo(WizardStep::Destination);
    // The site itself can now be built, so only the project file under the blocking file fails to
    // be written.
    box("txtDestination")->setText(m_desktop.filePath(QStringLiteral("site")));
    m_modals.clear();
    next();
    EXPECT_EQ(m_window->step(), WizardStep::Destination);
    ASSERT_EQ(m_modals.messages().size(), 1);
    EXPECT_TRUE(m_modals.messages().first().contains(blocker + QStringLiteral("/site.qsp")));
}

// Every file below folder, keyed by path relative to it, with its bytes. QMap keeps keys sorted,
// so two maps compare equal however the iterator ordered the files.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), sitebuilder::testfiles::readBytes(path));
    }
    return files;
}

TEST_F(WizardWindowTest, BuildsASiteFromStartToFinish)
{
    const QString projectPath = m_desktop.filePath(QStringLiteral("site.qsp"));
    const QString site = m_desktop.filePath(QStringLiteral("site"));
    goTo(WizardStep::Project);
    // Option 1 makes the wizard write the project file to the path set next.
    control<QRadioButton>(QStringLiteral("optProject(1)"))->click();
    box("txtProject(0)")->setText(projectPath);
    goTo(WizardStep::Information);
    box("txtTitle")->setText(QStringLiteral("测试站"));
    goTo(WizardStep::Pages);

    PagesPanel *pages = m_window->pagesPanel();
    // Names the new page and adds it from inside the dialog.
    m_modals.expect([](QWidget *modal) {
        auto *dialog = qobject_cast<AddPageDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Notes"));
        dialog->tryAdd();
    });
    pages->toolbarAction(QStringLiteral("Add"))->trigger();
    ASSERT_EQ(pages->pageCount(), 2);
    PageEditor *notes = pages->editor(1);
    // Keys only reach the editor once its document is editable, so wait for that and then click
    // into it.
    ASSERT_TRUE(sitebuilder::testsupport::waitUntilEditable(notes));
    QWidget *input = sitebuilder::testsupport::clickIntoEditor(notes);
    QTest::keyClicks(input, QStringLiteral("Hello "));
    pages->toolbarAction(QStringLiteral("Bold"))->trigger();
    // The Bold action's checked state follows the editor, so wait until it has caught up before
    // typing on.
    ASSERT_TRUE(waitFor([&] { return pages->toolbarAction(QStringLiteral("Bold"))->isChecked(); }));
    QTest::keyClicks(input, QStringLiteral("World"));

    m_modals.expect([](QWidget *modal) {
        auto *dialog = qobject_cast<AddPageDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        // A page added from the template tab keeps its file name without the extension, giving
        // contact below.
        dialog->chooseTab(QStringLiteral("Template"));
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lstPages"));
        list->setCurrentItem(list->findItems(QStringLiteral("contact.htm"), Qt::MatchExactly).value(0));
        dialog->tryAdd();
    });
    pages->toolbarAction(QStringLiteral("Add"))->trigger();
    ASSERT_EQ(pages->pageNames(),
        (QStringList {kHomePageName, QStringLiteral("Notes"), QStringLiteral("contact")}));

    next();
    box("txtDestination")->setText(site);
    next();
    ASSERT_EQ(m_window->step(), WizardStep::Finish) << m_modals.messages().join(u'\n').toStdString();
    // After the build the Next button is relabelled and Back is disabled.
    EXPECT_EQ(control<QPushButton>(QStringLiteral("cmdNext"))->text(), QStringLiteral("完成"));
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("cmdBack"))->isEnabled());
    // Unticked so finishing does not open the site in a browser.
    control<QCheckBox>(QStringLiteral("chkView"))->setChecked(false);
    next();
    EXPECT_FALSE(m_window->isVisible());

    const QMap<QString, QByteArray> built = filesUnder(site);
    ASSERT_TRUE(built.contains(QStringLiteral("index.htm")));
    ASSERT_TRUE(built.contains(QStringLiteral("files/style.css")));
    // Built pages are decoded from GBK before their text is searched.
    const QString notesPage = common::decodeGbk(built.value(QStringLiteral("notes.htm")));
    // The blank typed last before Bold may come out as a non-breaking space.
    EXPECT_TRUE(notesPage.contains(QStringLiteral("Hello"))) << notesPage.toStdString();
    EXPECT_TRUE(notesPage.contains(QStringLiteral("<b>World</b>"))) << notesPage.toStdString();
    EXPECT_TRUE(notesPage.contains(QStringLiteral("测试站")));
    // Each page carries links to every page of the site, including itself.
    for (const char *link : {"index.htm", "notes.htm", "contact.htm"})
        EXPECT_TRUE(notesPage.contains(QStringLiteral("href=\"%1\"").arg(QLatin1String(link)))) << link;
    EXPECT_TRUE(
        common::decodeGbk(built.value(QStringLiteral("contact.htm"))).contains(QStringLiteral("联系")));

    // The project file describes the same site: the command line rebuilds it
    // byte for byte.
    ASSERT_TRUE(QDir(site).removeRecursively());
    ASSERT_TRUE(buildFromProjectFile(projectPath, deliveredData()));
    EXPECT_EQ(filesUnder(site), built);
}

} // namespace
