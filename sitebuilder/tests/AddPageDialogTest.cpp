/*
 * Drives AddPageDialog through its slots (tryAdd, chooseTab, browse) rather than by clicks, and
 * reaches its widgets by object name. ModalDriver records the message boxes the dialog raises and
 * answers its file dialog. One PageNameCounter can outlive a dialog to show that default names
 * carry over. Predefined pages come from the delivered data folder in the source tree, or from an
 * empty temporary folder when the test needs there to be none.
 */
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "sitebuilder/core/SiteProject.h"
#include "sitebuilder/ui/AddPageDialog.h"
#include "testing/TestPaths.h"

using namespace sitebuilder;
using sitebuilder::testsupport::ModalDriver;

namespace {

QString deliveredData()
{
    return testing_support::sourceDir() + QStringLiteral("/data/Webloom");
}

// The site's existing page names; new names are compared with these ignoring case.
const QStringList kSite {QStringLiteral("首页"), QStringLiteral("About")};

QLineEdit *nameBox(const AddPageDialog &dialog)
{
    // Returns null if the object name changes, and the tests dereference it unchecked.
    return dialog.findChild<QLineEdit *>(QStringLiteral("txtName"));
}

TEST(AddPageDialogTest, ProposesTheNextDefaultName)
{
    // Declared outside the inner scope so that it outlives the first dialog. Accepting "新网页 1"
    // moves it, and the second dialog proposes "新网页 2".
    PageNameCounter counter;
    {
        AddPageDialog dialog(counter, deliveredData(), kSite);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("添加子页"));
        EXPECT_EQ(nameBox(dialog)->text(), QStringLiteral("新网页 1"));
        dialog.tryAdd();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.pageName(), QStringLiteral("新网页 1"));
        // A blank page carries no source file.
        EXPECT_TRUE(dialog.pageFile().isEmpty());
    }
    AddPageDialog next(counter, deliveredData(), kSite);
    EXPECT_EQ(nameBox(next)->text(), QStringLiteral("新网页 2"));
}

TEST(AddPageDialogTest, RefusedNamesKeepTheDialogOpen)
{
    PageNameCounter counter;
    // Created before any tryAdd, so every message box the dialog shows is recorded here.
    ModalDriver modals;
    AddPageDialog dialog(counter, deliveredData(), kSite);
    dialog.show();
    QStringList shown;
    // Four refusals in turn: a case-insensitive duplicate, the home page file's name, a slash, and
    // nothing typed. Each must give exactly one message and leave the dialog shown and unaccepted.
    for (const char *name : {"ABOUT", "index", "a/b", ""}) {
        nameBox(dialog)->setText(QString::fromUtf8(name));
        // Cleared per name so the count of one covers only this attempt.
        modals.clear();
        dialog.tryAdd();
        EXPECT_EQ(modals.messages().size(), 1) << name;
        shown += modals.messages();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << name;
        EXPECT_TRUE(dialog.isVisible()) << name;
    }
    EXPECT_EQ(shown.first(), QStringLiteral("本页面已经存在，请选择一个不同的页面名称。"));
    EXPECT_EQ(shown.last(), QStringLiteral("请输入页面的名字，为了继续。"));
}

TEST(AddPageDialogTest, TabsSwitchModeCaptionAndFields)
{
    PageNameCounter counter;
    ModalDriver modals;
    AddPageDialog dialog(counter, deliveredData(), {kHomePageName});
    dialog.show();
    auto *caption = dialog.findChild<QLabel *>(QStringLiteral("lblTab"));
    auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("txtFile"));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstPages"));
    // The name box's position in Blank mode is the reference. Open mode pushes it down below the
    // file box, and Blank must bring it back.
    const int blankNameTop = nameBox(dialog)->y();

    dialog.chooseTab(QStringLiteral("Open"));
    EXPECT_EQ(dialog.mode(), AddMode::ExistingFile);
    EXPECT_EQ(caption->text(), QStringLiteral("打开一个已经存在的页面"));
    EXPECT_TRUE(file->isVisible());
    EXPECT_GT(nameBox(dialog)->y(), blankNameTop);

    dialog.chooseTab(QStringLiteral("Template"));
    EXPECT_EQ(dialog.mode(), AddMode::Predefined);
    EXPECT_TRUE(list->isVisible());
    // The list starts on its first entry, and about.htm sorts first.
    ASSERT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("about.htm"));
    // The name comes from the file's base name. "about" is not a default-like name, so the counter
    // stays at its starting value 1.
    dialog.tryAdd();
    EXPECT_TRUE(modals.messages().isEmpty());
    EXPECT_EQ(dialog.pageName(), QStringLiteral("about"));
    EXPECT_TRUE(dialog.pageFile().endsWith(QStringLiteral("/pages/about.htm")));
    EXPECT_EQ(counter.value(), 1);

    dialog.chooseTab(QStringLiteral("Blank"));
    EXPECT_EQ(caption->text(), QStringLiteral("创建一个空白页"));
    EXPECT_FALSE(file->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(nameBox(dialog)->y(), blankNameTop);
}

TEST(AddPageDialogTest, BrowseFillsFileAndBaseName)
{
    PageNameCounter counter;
    ModalDriver modals;
    AddPageDialog dialog(counter, deliveredData(), kSite);
    dialog.show();
    dialog.chooseTab(QStringLiteral("Open"));
    const QString chosen = deliveredData() + QStringLiteral("/pages/products.html");
    // Runs when the file dialog opens. accept is invoked as a slot so that the dialog closes with
    // the chosen file.
    modals.expect([&](QWidget *modal) {
        auto *files = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(files, nullptr);
        files->selectFile(chosen);
        QMetaObject::invokeMethod(files, "accept");
    });
    dialog.browse();
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("txtFile"))->text(), chosen);
    // The name box takes the base name, "products" from products.html.
    EXPECT_EQ(nameBox(dialog)->text(), QStringLiteral("products"));
    dialog.tryAdd();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.pageFile(), chosen);
}

TEST(AddPageDialogTest, NoPredefinedPagesDisablesTheTemplateTab)
{
    QTemporaryDir empty;
    PageNameCounter counter;
    AddPageDialog dialog(counter, empty.path(), kSite);
    // Takes the tab bar's third action to be the Template tab.
    QAction *templateTab = dialog.findChild<QToolBar *>(QStringLiteral("tbrTabs"))->actions().at(2);
    EXPECT_FALSE(templateTab->isEnabled());
    dialog.chooseTab(QStringLiteral("Template"));
    // Choosing a disabled tab leaves the dialog in Blank mode.
    EXPECT_EQ(dialog.mode(), AddMode::Blank);
}

} // namespace
