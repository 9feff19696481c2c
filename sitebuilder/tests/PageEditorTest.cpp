/*
 * Tests PagesPanel and its PageEditor pages in a shown window. It covers adding, deleting and
 * selecting pages, the formatting toolbar, the hyperlink dialog, and saving and loading through
 * the project file. It also covers large documents, documents with scripts, and pages read from
 * files. The editors load their documents asynchronously, so each check waits with waitFor or
 * waitUntilEditable before it reads. Modal dialogs are answered by a ModalDriver created before
 * the action that opens them.
 */
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <gtest/gtest.h>

#include "EditorScripts.h"
#include "ModalDriver.h"
#include "sitebuilder/core/AddPageRules.h"
#include "sitebuilder/core/ProjectFile.h"
#include "sitebuilder/core/TemplateCatalog.h"
#include "sitebuilder/ui/PageEditor.h"
#include "sitebuilder/ui/PagesPanel.h"
#include "testing/TestPaths.h"
#include "testing/WaitFor.h"

using namespace sitebuilder;
using sitebuilder::testsupport::ModalDriver;
using sitebuilder::testsupport::runInEditor;
using sitebuilder::testsupport::waitUntilEditable;
using testing_support::waitFor;

namespace {

QString deliveredData()
{
    // Points at the data folder in the source tree, the same one DeliveredDataTest checks.
    return testing_support::sourceDir() + QStringLiteral("/data/Webloom");
}

class PagesPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_panel = std::make_unique<PagesPanel>(m_counter, deliveredData());
        m_panel->resize(500, 320);
        m_panel->show();
        // The tests click and type into the panel, so setup waits until the window is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_panel.get()));
    }

    // Tells whether a toolbar button, looked up by its key, shows as pressed.
    bool pressed(const char *key) const { return m_panel->toolbarAction(QLatin1String(key))->isChecked(); }

    PageNameCounter m_counter;
    std::unique_ptr<PagesPanel> m_panel;
};

TEST_F(PagesPanelTest, DeletingMovesTheLaterPagesUpWithTheirHtml)
{
    for (const char *name : {"A", "B", "C"})
        m_panel->appendPageWithHtml(QLatin1String(name),
            QStringLiteral("<html><head></head><body><p>page %1</p></body></html>").arg(QLatin1String(name)));
    // Delete is enabled after the appends, but not after the removal below, when the home page is
    // selected.
    EXPECT_TRUE(m_panel->toolbarAction(QStringLiteral("Delete"))->isEnabled());

    // Removes A at position 1, so B and C move up to positions 1 and 2.
    m_panel->removePage(1);
    EXPECT_EQ(m_panel->pageNames(), (QStringList {kHomePageName, QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(m_panel->selectedPosition(), 0);
    EXPECT_FALSE(m_panel->toolbarAction(QStringLiteral("Delete"))->isEnabled());
    for (int i = 1; i <= 2; ++i) {
        PageEditor *editor = m_panel->editor(i);
        ASSERT_TRUE(waitFor([&] { return editor->isReady(); }));
        // Each editor keeps its own page's HTML after moving, shown by "page B" at 1 and "page C"
        // at 2.
        EXPECT_TRUE(editor->documentHtml().contains(QStringLiteral("page ") + m_panel->pageNames()[i])) << i;
    }
    // No editor is left at the old last position.
    EXPECT_EQ(m_panel->editor(3), nullptr);

    // The home page is never deleted, and No keeps a page.
    m_panel->removePage(0);
    // The driver is created before the deletion so its polling timer runs while the confirmation
    // box waits, and it answers the box with No.
    ModalDriver answerNo(QMessageBox::No);
    m_panel->selectPage(2);
    m_panel->deleteSelectedPage();
    // Exactly one confirmation was shown, and it names page C.
    ASSERT_EQ(answerNo.messages().size(), 1);
    EXPECT_TRUE(answerNo.messages().first().contains(QStringLiteral("C")));
    // Home, B and C remain: removePage(0) removed nothing, and No kept C.
    EXPECT_EQ(m_panel->pageCount(), 3);
}

TEST_F(PagesPanelTest, BoldButtonFollowsTheCaret)
{
    PageEditor *editor = m_panel->editor(0);
    editor->setDocumentHtml(
        QStringLiteral("<html><body><p id=plain>plain</p><p><b id=bold>bold</b></p></body></html>"));
    ASSERT_TRUE(waitUntilEditable(editor));
    // This script puts a collapsed caret two characters into the text of the element with the
    // given id.
    const QString caretInto = QStringLiteral(
        "(function(){ var r = document.createRange(); r.setStart(document.getElementById('%1').firstChild, "
        "2);"
        " r.collapse(true); var s = window.getSelection(); s.removeAllRanges(); s.addRange(r); })()");
    runInEditor(editor, caretInto.arg(QStringLiteral("bold")));
    // The button state follows the caret only once the editor reports, so the check waits.
    EXPECT_TRUE(waitFor([&] { return pressed("Bold"); }));
    runInEditor(editor, caretInto.arg(QStringLiteral("plain")));
    EXPECT_TRUE(waitFor([&] { return !pressed("Bold"); }));
    // Italic was never applied anywhere.
    EXPECT_FALSE(pressed("Italic"));
}

TEST_F(PagesPanelTest, FormattingActsOnTheShownPageOnly)
{
    // The Bold action below must change page B and leave the home page alone.
    m_panel->appendPageWithHtml(
        QStringLiteral("B"), QStringLiteral("<html><body><p id=t>text</p></body></html>"));
    PageEditor *home = m_panel->editor(0);
    PageEditor *page = m_panel->editor(1);
    ASSERT_TRUE(waitUntilEditable(page));
    ASSERT_TRUE(waitUntilEditable(home));
    // Selects the whole text of #t in page B.
    runInEditor(page,
        QStringLiteral(
            "(function(){ var r = document.createRange(); r.selectNodeContents(document.getElementById('t'));"
            " var s = window.getSelection(); s.removeAllRanges(); s.addRange(r); })()"));
    m_panel->toolbarAction(QStringLiteral("Bold"))->trigger();
    ASSERT_TRUE(waitFor([&] { return page->documentHtml().contains(QStringLiteral("<b>text</b>")); }));
    EXPECT_TRUE(pressed("Bold"));
    // The home page, which is not shown, gets no bold.
    EXPECT_FALSE(home->documentHtml().contains(QStringLiteral("<b>")));
}

TEST_F(PagesPanelTest, HyperlinkAsksForTheAddress)
{
    PageEditor *editor = m_panel->editor(0);
    editor->setDocumentHtml(QStringLiteral("<html><body><p id=t>site</p></body></html>"));
    ASSERT_TRUE(waitUntilEditable(editor));
    runInEditor(editor,
        QStringLiteral(
            "(function(){ var r = document.createRange(); r.selectNodeContents(document.getElementById('t'));"
            " var s = window.getSelection(); s.removeAllRanges(); s.addRange(r); })()"));
    ModalDriver modals;
    // The handler is queued before the trigger. The dialog's own event loop runs while trigger()
    // waits, and the driver's timer hands the dialog to this handler there.
    modals.expect([](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setTextValue(QStringLiteral("https://example.org/a"));
        dialog->accept();
    });
    m_panel->toolbarAction(QStringLiteral("Hyperlink"))->trigger();
    // The selected word becomes the link text, with the typed address as href.
    EXPECT_TRUE(waitFor([&] {
        return editor->documentHtml().contains(QStringLiteral("<a href=\"https://example.org/a\">site</a>"));
    }));
}

TEST_F(PagesPanelTest, TextTypedJustBeforeReadingIsKept)
{
    PageEditor *editor = m_panel->editor(0);
    ASSERT_TRUE(waitUntilEditable(editor));
    QWidget *input = sitebuilder::testsupport::clickIntoEditor(editor);
    QTest::keyClicks(input, QStringLiteral("typed at once"));
    // The HTML is read right after typing, with no wait, so documentHtml must include keys that
    // were just sent.
    EXPECT_TRUE(editor->documentHtml().contains(QStringLiteral("typed at once")));
}

TEST_F(PagesPanelTest, StylesAndTablesSurviveASaveAndALoad)
{
    // A doctype, a head style and table classes are kept here; copying only the body text would
    // lose them.
    const QString styled
        = QStringLiteral("<!DOCTYPE html><html><head><style>td.price { color: #c00; }</style></head>"
                         "<body><table class=\"grid\"><tbody><tr><td class=\"price\">12 "
                         "元</td></tr></tbody></table></body></html>");
    m_panel->appendPageWithHtml(QStringLiteral("Prices"), styled);
    ASSERT_TRUE(waitUntilEditable(m_panel->editor(1)));

    QTemporaryDir dir;
    SiteProject project;
    // Round trip: the pages are saved to a project file, loaded with an empty catalog and put back
    // into the panel.
    project.pages = m_panel->pages();
    ASSERT_TRUE(saveProject(project, dir.filePath(QStringLiteral("p.qsp"))));
    SiteProject loaded;
    ASSERT_TRUE(loadProject(dir.filePath(QStringLiteral("p.qsp")), TemplateCatalog(), loaded));
    m_panel->setPages(loaded.pages);
    PageEditor *editor = m_panel->editor(1);
    ASSERT_TRUE(waitUntilEditable(editor));
    const QString html = editor->documentHtml();
    // The doctype, the style rule and the classes all come back unchanged.
    EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<style>td.price { color: #c00; }</style>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<table class=\"grid\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"price\">12 元</td>")));
}

TEST_F(PagesPanelTest, ADocumentOverTwoMegabytesIsKept)
{
    const QString paragraph = QStringLiteral("<p>长文 long text 段落</p>");
    const QString large = QStringLiteral("<html><head></head><body>") + paragraph.repeated(100000)
        + QStringLiteral("<p id=\"end\">末尾</p></body></html>");
    // 100000 paragraphs make the UTF-8 text larger than 2 MiB, which this guard confirms.
    ASSERT_GT(large.toUtf8().size(), 2 * 1024 * 1024);
    PageEditor *editor = m_panel->editor(0);
    editor->setDocumentHtml(large);
    // Waits up to 30000 ms for the large document to load.
    ASSERT_TRUE(waitFor([&] { return editor->isReady(); }, 30000));
    const QString html = editor->documentHtml();
    // The end marker shows nothing was cut off, and the count shows no paragraph was lost.
    EXPECT_TRUE(html.endsWith(QStringLiteral("<p id=\"end\">末尾</p></body></html>")))
        << html.right(80).toStdString() << html.size();
    EXPECT_EQ(html.count(QStringLiteral("长文")), 100000);
}

TEST_F(PagesPanelTest, PageScriptsDoNotRun)
{
    PageEditor *editor = m_panel->editor(0);
    editor->setDocumentHtml(QStringLiteral(
        "<html><body><p id=t>kept</p><script>document.getElementById('t').textContent='run'</script>"
        "</body></html>"));
    ASSERT_TRUE(waitUntilEditable(editor));
    // Had the script run, the text would read "run"; "kept" shows it did not. The editor gives the
    // attribute back quoted.
    EXPECT_TRUE(editor->documentHtml().contains(QStringLiteral("<p id=\"t\">kept</p>")));
}

TEST_F(PagesPanelTest, AppendingAFileShowsIt)
{
    ASSERT_TRUE(m_panel->appendPage(
        QStringLiteral("contact"), deliveredData() + QStringLiteral("/pages/contact.htm")));
    // The appended page becomes the selected one.
    EXPECT_EQ(m_panel->selectedPosition(), 1);
    PageEditor *editor = m_panel->editor(1);
    ASSERT_TRUE(waitUntilEditable(editor));
    // contact.htm contains 联系, so finding it shows the file's content reached the editor.
    EXPECT_TRUE(editor->documentHtml().contains(QStringLiteral("联系")));
    const common::Outcome missing = m_panel->appendPage(QStringLiteral("x"), QStringLiteral("/no/such.htm"));
    // A missing file is reported as a failed Outcome and adds no page.
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(m_panel->pageCount(), 2);
}

} // namespace
