/*
 * Runs generateSite on a small project in a temporary folder and checks the published site on
 * disk. The fixture makes a template whose main skeleton uses the Title, MenuItems, PageName,
 * PageContent and Author placeholders and whose menu item is a link. It also points the
 * destination at a site folder in the same tree. Each test writes source files under home(), sets
 * page documents, generates, then reads pages back through page(), which decodes them from GBK.
 * The checks cover local pictures and files copied into media with clashing names numbered, names
 * escaped in markup, every address form being recognised, and reports or failure messages naming
 * what is broken or still unwritten.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "common/GbkText.h"
#include "sitebuilder/core/LocalFiles.h"
#include "sitebuilder/core/SiteGenerator.h"

using namespace sitebuilder;
using namespace sitebuilder::testfiles;

namespace {

// What a published site needs: every file it shows inside it, names shown
// as typed, and a report of what would still be broken.
class PublishingTest : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder holding template, sources and site, so nothing
    // carries over between tests. setContent writes pages[0] without appending, so it relies on
    // the project already holding the home page.
    PublishingTest()
    {
        m_project.templateFolder
            = makeTemplate(m_dir.filePath(QStringLiteral("templates")), QStringLiteral("t"),
                TemplateFixture {QStringLiteral("T"),
                    QStringLiteral("<title><!--Title--></title><!--MenuItems--><h1><!--PageName--></h1>"
                                   "<!--PageContent--><p><!--Author--></p>"),
                    QStringLiteral("<a href=\"<!--ItemPath-->\"><!--ItemName--></a>")});
        // A non-ASCII title and author have to go through the GBK encoding of written pages and
        // come back intact through page().
        m_project.title = QStringLiteral("站");
        m_project.author = QStringLiteral("张三");
        m_project.destination = m_dir.filePath(QStringLiteral("site"));
    }

    QString home() { return m_dir.filePath(QStringLiteral("home")); }
    // Joins with '/' without cleaning, so file may name a subfolder path such as
    // "media/photo.png".
    QString site(const QString &file) const { return m_project.destination + u'/' + file; }
    // readBytes gives empty bytes for a file that cannot be opened, so a missing page reads as an
    // empty string, not as a failure.
    QString page(const QString &file) const { return common::decodeGbk(readBytes(site(file))); }
    void setContent(const QString &body)
    {
        // Replaces the whole document of the first page, which is published as index.htm.
        m_project.pages[0].document = QStringLiteral("<body>") + body + QStringLiteral("</body>");
    }

    // m_project is destroyed before m_dir, and m_dir then removes the whole tree.
    QTemporaryDir m_dir;
    SiteProject m_project;
};

TEST_F(PublishingTest, LocalPicturesAndFilesAreCopiedIntoTheSite)
{
    // Two sources share the name photo.png from different folders, which forces a name clash
    // inside media.
    writeBytes(home() + QStringLiteral("/photo.png"), "photo");
    writeBytes(home() + QStringLiteral("/other/photo.png"), "another photo");
    writeBytes(home() + QStringLiteral("/我的 文档.pdf"), "pdf");
    // This picture already lies inside the destination, so it needs no copy.
    writeBytes(site(QStringLiteral("pics/inside.png")), "inside");
    // The PDF is named by a file: URL rather than a bare path, with a blank and non-ASCII
    // characters in its name.
    const QString fileAddress = QUrl::fromLocalFile(home() + QStringLiteral("/我的 文档.pdf")).toString();
    // %1 is home, %2 the file URL and %3 the destination; the attributes are written
    // double-quoted, single-quoted and unquoted.
    setContent(QStringLiteral("<img src=\"%1/photo.png\"><img src='%1/other/photo.png'>"
                              "<a href=\"%2\">文档</a><img src=%3/pics/inside.png>"
                              "<img src=\"http://example.org/a.png\"><img src=\"https://example.org/b.png\">")
                   .arg(home(), fileAddress, m_project.destination));
    // A second page refers to the first photo again, to check it maps to the existing copy.
    m_project.pages.append(SitePage {
        QStringLiteral("again"), QStringLiteral("<body><img src=\"%1/photo.png\"></body>").arg(home())});
    QStringList report;
    // ASSERT stops the test here so the reads below never run against a site that was not
    // generated.
    ASSERT_TRUE(generateSite(m_project, report));

    const QString index = page(QStringLiteral("index.htm"));
    // The original quote style is kept: double quotes here, single quotes for the second copy
    // below.
    EXPECT_TRUE(index.contains(QStringLiteral("<img src=\"media/photo.png\">"))) << index.toStdString();
    // A second file of the same name does not overwrite the first.
    EXPECT_TRUE(index.contains(QStringLiteral("<img src='media/photo-2.png'>")));
    // In the page the copied PDF's address is percent-encoded, while on disk (checked below) the
    // file keeps its name as typed.
    EXPECT_TRUE(
        index.contains(QStringLiteral("<a href=\"media/%E6%88%91%E7%9A%84%20%E6%96%87%E6%A1%A3.pdf\">")));
    // A picture inside the destination stays where it is.
    EXPECT_TRUE(index.contains(QStringLiteral("<img src=\"pics/inside.png\">")));
    // Remote http and https addresses are left untouched and are not copied.
    EXPECT_TRUE(index.contains(QStringLiteral("\"http://example.org/a.png\"")));
    EXPECT_TRUE(index.contains(QStringLiteral("\"https://example.org/b.png\"")));
    // Comparing contents shows which source went to which name: the first one met keeps photo.png
    // and the second gets photo-2.png.
    EXPECT_EQ(readBytes(site(QStringLiteral("media/photo.png"))), QByteArray("photo"));
    EXPECT_EQ(readBytes(site(QStringLiteral("media/photo-2.png"))), QByteArray("another photo"));
    EXPECT_EQ(readBytes(site(QStringLiteral("media/我的 文档.pdf"))), QByteArray("pdf"));
    // Nothing from inside the destination is duplicated into media.
    EXPECT_FALSE(QFileInfo::exists(site(QStringLiteral("media/inside.png"))));
    // The same picture on another page is the same copy.
    EXPECT_TRUE(page(QStringLiteral("again.htm")).contains(QStringLiteral("src=\"media/photo.png\"")));
    // An empty report means every local address resolved and remote ones are not counted as
    // broken.
    EXPECT_TRUE(report.isEmpty()) << report.join(u'\n').toStdString();
}

// anchorPictures takes the markup of a page imported from folder and, as the checks show, changes
// only a picture src naming a file that exists beside the page.
TEST_F(PublishingTest, PicturesBesideAnImportedPageGoIntoTheSite)
{
    const QString folder = home() + QStringLiteral("/old site");
    // The name holds a blank and non-ASCII characters; the first img names it percent-encoded, so
    // the lookup must decode the address before testing the file.
    writeBytes(folder + QStringLiteral("/images/照片 1.png"), "picture");
    const QString imported = anchorPictures(
        QStringLiteral("<body><img src=\"images/%E7%85%A7%E7%89%87%201.png\"><img src=images/none.png>"
                       "<a href=\"images/照片 1.png\">link</a><img src=\"http://example.org/x.png\"></body>"),
        folder);
    // Only the picture that exists; links and remote pictures stay.
    EXPECT_TRUE(imported.contains(QStringLiteral("src=images/none.png")));
    EXPECT_TRUE(imported.contains(QStringLiteral("<a href=\"images/照片 1.png\">")));
    EXPECT_TRUE(imported.contains(QStringLiteral("\"http://example.org/x.png\"")));
    // The anchored document then goes through ordinary generation, which copies the picture into
    // media like any local one.
    m_project.pages[0].document = imported;
    ASSERT_TRUE(generateSite(m_project));
    // The published address is percent-encoded again while the copy keeps the plain name.
    EXPECT_TRUE(page(QStringLiteral("index.htm"))
                    .contains(QStringLiteral("<img src=\"media/%E7%85%A7%E7%89%87%201.png\">")))
        << page(QStringLiteral("index.htm")).toStdString();
    EXPECT_EQ(readBytes(site(QStringLiteral("media/照片 1.png"))), QByteArray("picture"));
}

// media already holds a.png with other content and b.png with identical content from an earlier
// build.
TEST_F(PublishingTest, ANameClashWithAFileFromBeforeIsResolvedByContent)
{
    writeBytes(home() + QStringLiteral("/a.png"), "new");
    writeBytes(home() + QStringLiteral("/b.png"), "same");
    writeBytes(site(QStringLiteral("media/a.png")), "old, somebody else's");
    writeBytes(site(QStringLiteral("media/b.png")), "same");
    setContent(QStringLiteral("<img src=\"%1/a.png\"><img src=\"%1/b.png\">").arg(home()));
    ASSERT_TRUE(generateSite(m_project));
    const QString index = page(QStringLiteral("index.htm"));
    // a.png differs from what is on disk, so the new copy is numbered a-2 and the old file is left
    // as it was.
    EXPECT_TRUE(index.contains(QStringLiteral("src=\"media/a-2.png\"")));
    // b.png matches the existing file byte for byte, so that file is reused and no b-2 is made.
    EXPECT_TRUE(index.contains(QStringLiteral("src=\"media/b.png\"")));
    EXPECT_EQ(readBytes(site(QStringLiteral("media/a.png"))), QByteArray("old, somebody else's"));
    EXPECT_EQ(readBytes(site(QStringLiteral("media/a-2.png"))), QByteArray("new"));
    EXPECT_FALSE(QFileInfo::exists(site(QStringLiteral("media/b-2.png"))));

    // Building again reuses the copies made the first time.
    ASSERT_TRUE(generateSite(m_project));
    // A second build gives an identical index page: a-2.png is recognised as the same content, so
    // no a-3 appears.
    EXPECT_EQ(page(QStringLiteral("index.htm")), index);
    EXPECT_FALSE(QFileInfo::exists(site(QStringLiteral("media/a-3.png"))));
}

// One naming case: the title and an added page name, the text expected in that page, and the link
// expected in the home page's menu.
struct EscapeCase {
    const char *title;
    const char *pageName;
    const char *inPage; // in the page of pageName
    const char *inMenu; // in the home page's menu
};

// Reuses the publishing fixture with a parameter, so each case starts from the same template and
// home page.
class NamesInMarkup : public PublishingTest, public ::testing::WithParamInterface<EscapeCase> { };

TEST_P(NamesInMarkup, AreEscaped)
{
    const EscapeCase &c = GetParam();
    m_project.title = QString::fromUtf8(c.title);
    m_project.author = QStringLiteral("A & B");
    // The added page has an empty document, so only the placeholders fill it.
    m_project.pages.append(SitePage {QString::fromUtf8(c.pageName), QString()});
    ASSERT_TRUE(generateSite(m_project));
    // The file name is the page name lowercased plus .htm, e.g. "R&D <x>" is read from "r&d
    // <x>.htm" while its menu href shows "r&amp;d &lt;x&gt;.htm".
    const QString named = page(QString::fromUtf8(c.pageName).toLower() + QStringLiteral(".htm"));
    EXPECT_TRUE(named.contains(QString::fromUtf8(c.inPage))) << named.toStdString();
    // The author is escaped the same way in every page, here "A & B" to "A &amp; B".
    EXPECT_TRUE(named.contains(QStringLiteral("<p>A &amp; B</p>")));
    EXPECT_TRUE(page(QStringLiteral("index.htm")).contains(QString::fromUtf8(c.inMenu)));
}

// Cases cover &, <, > and a double quote in both title and page name, plus a placeholder typed as
// title text.
INSTANTIATE_TEST_SUITE_P(Cases, NamesInMarkup,
    ::testing::Values(
        EscapeCase {"Test & <b>", "p", "<title>Test &amp; &lt;b&gt;</title>", "<a href=\"p.htm\">p</a>"},
        EscapeCase {"t", "a\"b", "<h1>a&quot;b</h1>", "<a href=\"a&quot;b.htm\">a&quot;b</a>"},
        EscapeCase {"t", "R&D <x>", "<h1>R&amp;D &lt;x&gt;</h1>",
            "<a href=\"r&amp;d &lt;x&gt;.htm\">R&amp;D &lt;x&gt;</a>"},
        // A placeholder typed into the title stays text.
        EscapeCase {"<!--Author-->", "q", "<title>&lt;!--Author--&gt;</title>", "<a href=\"q.htm\">q</a>"}));

// Addresses are found however the markup is written: any case, blanks
// around "=", quoted or not, a path or a file: address.
struct AddressForm {
    // Markup with %1 where the address goes; each form is used twice per test.
    const char *markup; // %1: the address
    // Prepended only to the absolute local path, never to the relative missing one.
    const char *prefix; // before the absolute path of a local file
};

class AddressForms : public PublishingTest, public ::testing::WithParamInterface<AddressForm> { };

TEST_P(AddressForms, AreCopiedIntoTheSiteOrReported)
{
    const AddressForm &form = GetParam();
    writeBytes(home() + QStringLiteral("/photo.png"), "photo");
    const QString markup = QString::fromUtf8(form.markup);
    // The same markup appears twice: once with the local photo, which must be copied, and once
    // with a relative missing picture, which must be reported.
    setContent(markup.arg(QString::fromUtf8(form.prefix) + home() + QStringLiteral("/photo.png"))
        + markup.arg(QStringLiteral("pics/missing.png")));
    QStringList report;
    ASSERT_TRUE(generateSite(m_project, report));
    EXPECT_EQ(readBytes(site(QStringLiteral("media/photo.png"))), "photo");
    EXPECT_TRUE(page(QStringLiteral("index.htm")).contains(QStringLiteral("media/photo.png")));
    EXPECT_TRUE(report.join(u'\n').contains(QStringLiteral("pics/missing.png")))
        << report.join(u'\n').toStdString();
}

// Forms include upper case names, blanks around "=", a CR LF before an unquoted value, tabs, a
// blank inside the quotes, a Background attribute, a video poster, and file: prefixes in mixed
// case.
INSTANTIATE_TEST_SUITE_P(Markup, AddressForms,
    ::testing::Values(AddressForm {"<img src=\"%1\">", ""}, AddressForm {"<IMG SRC = '%1'>", ""},
        AddressForm {"<img src=\r\n%1>", "file://"}, AddressForm {"<img\tBackground\t=\t\" %1\">", "FILE://"},
        AddressForm {"<video poster=%1></video>", "file:"}));

TEST_F(PublishingTest, TheReportNamesWhatWouldBeBrokenOnline)
{
    writeBytes(site(QStringLiteral("old.htm")), "from an earlier build");
    writeBytes(site(QStringLiteral("files/x.css")), "kept");
    writeBytes(site(QStringLiteral("there.htm")), "a page of the project");
    // The content mixes a missing page, a missing picture, a path leaving the site, a link to an
    // existing page with a fragment, a mailto link, a bare fragment and an absolute path that does
    // not exist.
    setContent(QStringLiteral("<a href=\"nowhere.htm\">x</a><img src=\"pics/missing.png\">"
                              "<img src=\"../outside.png\"><a href=\"there.htm#top\">ok</a>"
                              "<a href=\"mailto:a@example.org\">m</a><a href=\"#top\">t</a>"
                              "<img src=\"/does/not/exist.png\">"));
    m_project.pages.append(SitePage {QStringLiteral("there"), QString()});
    QStringList report;
    ASSERT_TRUE(generateSite(m_project, report));
    const QString all = report.join(u'\n');
    // Exactly five entries: four broken addresses plus the stray old.htm, so files/x.css, the
    // fragment links and mailto produce none.
    EXPECT_EQ(report.size(), 5) << all.toStdString();
    for (const char *named :
        {"nowhere.htm", "pics/missing.png", "../outside.png", "/does/not/exist.png", "old.htm"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(named))) << named;
    // The fragment is stripped before checking, so "there.htm#top" resolves to a project page and
    // is not reported.
    EXPECT_FALSE(all.contains(QStringLiteral("there.htm")));
    EXPECT_FALSE(all.contains(QStringLiteral("mailto")));
    // Old files are named, not removed.
    EXPECT_TRUE(QFileInfo::exists(site(QStringLiteral("old.htm"))));
}

TEST_F(PublishingTest, AMissingStyleSheetOfTheTemplateIsNamedOnceForAllPages)
{
    // This template's skeleton links a style sheet in its own files folder, which does not yet
    // exist.
    m_project.templateFolder
        = makeTemplate(m_dir.filePath(QStringLiteral("templates")), QStringLiteral("css"),
            TemplateFixture {QStringLiteral("C"),
                QStringLiteral("<link rel=\"stylesheet\" href=\"files/style.css\"><!--PageContent-->"),
                QStringLiteral("x")});
    // With home and three more pages, the same missing sheet is referenced from four pages.
    for (const char *name : {"a", "b", "c"})
        m_project.pages.append(SitePage {QString::fromUtf8(name), QString()});
    QStringList report;
    ASSERT_TRUE(generateSite(m_project, report));
    // Only one entry despite four references, so repeats of the same address are merged.
    ASSERT_EQ(report.size(), 1);
    EXPECT_TRUE(report[0].contains(QStringLiteral("files/style.css")));

    // The sheet is put where the template's files folder is copied from.
    writeBytes(m_project.templateFolder + QStringLiteral("/files/style.css"), "body{}");
    // The same report list is passed again; the empty check shows generateSite replaces its
    // contents instead of appending to them.
    ASSERT_TRUE(generateSite(m_project, report));
    EXPECT_TRUE(report.isEmpty()) << report.join(u'\n').toStdString();
}

// Pages are written in order (index.htm, a, b, c) and generation stops at the first write that
// fails.
TEST_F(PublishingTest, AFailedWriteSaysWhichPagesWereWritten)
{
    for (const char *name : {"a", "b", "c"})
        m_project.pages.append(SitePage {QString::fromUtf8(name), QString()});
    // A folder where page b goes: its write fails as a full disk would.
    ASSERT_TRUE(QDir().mkpath(site(QStringLiteral("b.htm"))));
    const common::Outcome outcome = generateSite(m_project);
    ASSERT_FALSE(outcome);
    const QString message = outcome.message();
    // The message names the full path that failed and then lists written and unwritten pages in
    // that order.
    EXPECT_TRUE(message.contains(site(QStringLiteral("b.htm")))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("已写入的页面：index.htm、a.htm。")));
    EXPECT_TRUE(message.contains(QStringLiteral("未写入的页面：b.htm、c.htm。")));
    // c.htm comes after the failure and is never attempted.
    EXPECT_FALSE(QFileInfo::exists(site(QStringLiteral("c.htm"))));
}

// The picture copy for a page happens before that page is written, so a failed copy leaves the
// page unwritten.
TEST_F(PublishingTest, AFailedPictureCopySaysWhichPagesWereWritten)
{
    writeBytes(home() + QStringLiteral("/photo.png"), "photo");
    m_project.pages.append(SitePage {QStringLiteral("a"), QString()});
    m_project.pages.append(SitePage {
        QStringLiteral("b"), QStringLiteral("<body><img src=\"%1/photo.png\"></body>").arg(home())});
    m_project.pages.append(SitePage {QStringLiteral("c"), QString()});
    // A file where the pictures' folder goes: page b's picture cannot be
    // copied, after the pages before it were made.
    writeBytes(site(QStringLiteral("media")), "not a folder");
    const common::Outcome outcome = generateSite(m_project);
    ASSERT_FALSE(outcome);
    const QString message = outcome.message();
    EXPECT_TRUE(message.contains(QStringLiteral("已写入的页面：index.htm、a.htm。")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("未写入的页面：b.htm、c.htm。")));
    EXPECT_TRUE(QFileInfo::exists(site(QStringLiteral("a.htm"))));
    // a.htm was written before the failure and b.htm never was; both stay as the failure left
    // them.
    EXPECT_FALSE(QFileInfo::exists(site(QStringLiteral("b.htm"))));
}

} // namespace
