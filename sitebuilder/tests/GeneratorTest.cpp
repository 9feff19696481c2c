/*
 * Tests generateSite end to end. Each test builds a template folder with main.txt and menuitem.txt
 * skeletons, fills a SiteProject and reads back the written files as bytes. The expected bytes
 * show the rules: one GBK file per page named by pageFileName, and one menu entry per page built
 * from the item skeleton. Placeholders are filled one after another, so later ones also apply to
 * text that earlier ones put in. Lines end in CR LF, with one extra CR LF at the end. Bad names,
 * clashing file names and missing skeletons are refused before the destination exists, and
 * unusable destinations are reported.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "sitebuilder/core/PageNames.h"
#include "sitebuilder/core/SiteGenerator.h"

using namespace sitebuilder;
using namespace sitebuilder::testfiles;

namespace {

const QString kMain
    = QStringLiteral("<title><!--Title--></title>\r\n<ul>\r\n<!--MenuItems--></ul>\r\n"
                     "<h1><!--PageName--></h1>\r\n<!--PageContent-->\r\n<p><!--Author--></p>\r\n");
const QString kMenuItem = QStringLiteral("<li><a href=\"<!--ItemPath-->\"><!--ItemName--></a></li>");

class GeneratorTest : public ::testing::Test {
protected:
    // The project starts with the home page at index 0. It is written as index.htm and listed as
    // 首页 in the menu.
    GeneratorTest()
    {
        m_project.templateFolder = useTemplate(kMain, kMenuItem);
        m_project.title = QStringLiteral("我的网站");
        m_project.author = QStringLiteral("张三");
        m_project.destination = m_dir.filePath(QStringLiteral("site"));
        m_project.pages[0].document = QStringLiteral("<html><body>欢迎</body></html>");
    }

    QString useTemplate(const QString &mainText, const QString &menuItemText)
    {
        // Numbering the folders t1, t2 and so on lets a test switch templates without overwriting
        // the one in use.
        const QString folder = QStringLiteral("t%1").arg(++m_templateCount);
        return makeTemplate(m_dir.filePath(QStringLiteral("templates")), folder,
            TemplateFixture {QStringLiteral("T"), mainText, menuItemText});
    }

    void addPage(const QString &name, const QString &document = QString())
    {
        m_project.pages.append(SitePage {name, document});
    }

    QString sitePath(const QString &file) const { return m_project.destination + u'/' + file; }
    QByteArray page(const QString &file) const { return readBytes(sitePath(file)); }

    QTemporaryDir m_dir;
    SiteProject m_project;
    int m_templateCount = 0;
};

TEST_F(GeneratorTest, WritesOnePagePerPageWithTheWholeMenu)
{
    addPage(QStringLiteral("About Us"), QStringLiteral("<html><body><p>关于</p></body></html>"));
    // A document without a body is taken whole, and its LF becomes CR LF in the output.
    addPage(QStringLiteral("News"), QStringLiteral("消息\n第二行"));
    ASSERT_TRUE(generateSite(m_project));

    // The menu lists the home page first, then the pages in order. Links are lower case, while the
    // shown names keep their case.
    const QString menu = QStringLiteral("<li><a href=\"index.htm\">首页</a></li>\r\n"
                                        "<li><a href=\"about us.htm\">About Us</a></li>\r\n"
                                        "<li><a href=\"news.htm\">News</a></li>\r\n");
    // Builds one page's expected bytes. The content is the body's inner text, and the file ends
    // with its last line closed plus one more CR LF, all encoded as GBK.
    const auto expected = [&](const QString &name, const QString &content) {
        return gbk(QStringLiteral("<title>我的网站</title>\r\n<ul>\r\n") + menu
            + QStringLiteral("</ul>\r\n<h1>") + name + QStringLiteral("</h1>\r\n") + content
            + QStringLiteral("\r\n<p>张三</p>\r\n\r\n"));
    };
    EXPECT_EQ(page(QStringLiteral("index.htm")), expected(QStringLiteral("首页"), QStringLiteral("欢迎")));
    EXPECT_EQ(page(QStringLiteral("about us.htm")),
        expected(QStringLiteral("About Us"), QStringLiteral("<p>关于</p>")));
    EXPECT_EQ(
        page(QStringLiteral("news.htm")), expected(QStringLiteral("News"), QStringLiteral("消息\r\n第二行")));
    // No temporary files left behind.
    EXPECT_EQ(QDir(m_project.destination).entryList(QDir::Files | QDir::Hidden).size(), 3);

    // Generating again gives the same files.
    const QByteArray first = page(QStringLiteral("news.htm"));
    // Generating over an existing site must give identical bytes.
    ASSERT_TRUE(generateSite(m_project));
    EXPECT_EQ(page(QStringLiteral("news.htm")), first);
}

TEST_F(GeneratorTest, FileNamesAreLowerCaseWithHtmAppended)
{
    addPage(QStringLiteral("Intro.HTM"));
    addPage(QStringLiteral("关于 我们"));
    ASSERT_TRUE(generateSite(m_project));
    // Names are lowered and ".htm" is always added, even to a name that already ends in .HTM.
    EXPECT_TRUE(QFileInfo::exists(sitePath(QStringLiteral("intro.htm.htm"))));
    EXPECT_TRUE(QFileInfo::exists(sitePath(QStringLiteral("关于 我们.htm"))));
    EXPECT_TRUE(
        page(QStringLiteral("index.htm")).contains(gbk(QStringLiteral("href=\"intro.htm.htm\">Intro.HTM<"))));
}

struct PathCase {
    const char *destination;
    const char *page;
    const char *pagePath;
    const char *supportFolder;
};

class SitePaths : public ::testing::TestWithParam<PathCase> { };

// pagePath joins without doubling the slash, so "/" and "首页" give "/index.htm". The support folder
// is the destination plus "files/", keeping the trailing slash.
TEST_P(SitePaths, DoubledSeparatorsCollapse)
{
    const PathCase &c = GetParam();
    EXPECT_EQ(
        pagePath(QString::fromUtf8(c.destination), QString::fromUtf8(c.page)), QString::fromUtf8(c.pagePath));
    EXPECT_EQ(supportFolder(QString::fromUtf8(c.destination)), QString::fromUtf8(c.supportFolder));
}

INSTANTIATE_TEST_SUITE_P(Destinations, SitePaths,
    ::testing::Values(PathCase {"/", "首页", "/index.htm", "/files/"},
        PathCase {"/web/", "News", "/web/news.htm", "/web/files/"},
        PathCase {"/web", "A b", "/web/a b.htm", "/web/files/"}));

TEST_F(GeneratorTest, SkeletonsAreUsedLineByLine)
{
    // No placeholders and no final line break: every page is the skeleton,
    // its last line closed, plus one CR LF.
    m_project.templateFolder = useTemplate(QStringLiteral("A\r\n<!--title-->"), kMenuItem);
    addPage(QStringLiteral("x"));
    ASSERT_TRUE(generateSite(m_project));
    // Placeholders match by exact case, so <!--title--> is left as it is.
    EXPECT_EQ(page(QStringLiteral("index.htm")), QByteArray("A\r\n<!--title-->\r\n\r\n"));
    EXPECT_EQ(page(QStringLiteral("x.htm")), QByteArray("A\r\n<!--title-->\r\n\r\n"));

    // LF line ends and a final line break: CR LF everywhere, no empty line.
    m_project.templateFolder = useTemplate(
        QStringLiteral("<!--MenuItems-->"), QStringLiteral("<li><!--ItemName-->\n<!--ItemPath--></li>\n"));
    ASSERT_TRUE(generateSite(m_project));
    // Each menu item is closed with CR LF, and the item skeleton's LF becomes CR LF. Two items
    // give four lines, followed by the main line's own CR LF and the final one.
    EXPECT_EQ(page(QStringLiteral("x.htm")),
        gbk(QStringLiteral("<li>首页\r\nindex.htm</li>\r\n<li>x\r\nx.htm</li>\r\n\r\n\r\n")));
}

TEST_F(GeneratorTest, LaterPlaceholdersApplyToTheTemplatesEarlierMarkup)
{
    // The menu goes in before the page name, so a menu entry of the template
    // may show the name of the page it is on; typed text stays text.
    m_project.templateFolder = useTemplate(
        QStringLiteral("<!--Title-->|<!--MenuItems-->|<!--PageName-->"), QStringLiteral("<!--PageName-->;"));
    // The title's "<!--Author-->" is escaped to &lt;...&gt;, so typed text never turns into a
    // placeholder.
    m_project.title = QStringLiteral("站<!--Author-->");
    addPage(QStringLiteral("x"));
    ASSERT_TRUE(generateSite(m_project));
    // Worked example: the menu goes in first, with <!--PageName--> in each of its two items.
    // PageName then fills all three places with x, the current page, rather than each entry's own
    // name.
    EXPECT_EQ(
        page(QStringLiteral("x.htm")), gbk(QStringLiteral("站&lt;!--Author--&gt;|x;\r\nx;\r\n|x\r\n\r\n")));
}

TEST_F(GeneratorTest, ANameCompletingAContentPlaceholderIsFilledAsTheRulesSay)
{
    // The name goes in before the content: a name that completes the content
    // placeholder with the text around it gets the content there too.
    m_project.templateFolder
        = useTemplate(QStringLiteral("<!--PageCon<!--PageName-->>|<!--PageContent-->"), kMenuItem);
    // For page "tent--", the name turns the front into "<!--PageContent-->", and content goes in
    // after names, so both places become x. For page "b", the text stays "<!--PageConb>".
    addPage(QStringLiteral("tent--"), QStringLiteral("<body>x</body>"));
    addPage(QStringLiteral("b"), QStringLiteral("<body>y</body>"));
    ASSERT_TRUE(generateSite(m_project));
    EXPECT_EQ(page(QStringLiteral("tent--.htm")), QByteArray("x|x\r\n\r\n"));
    EXPECT_EQ(page(QStringLiteral("b.htm")), QByteArray("<!--PageConb>|y\r\n\r\n"));
}

TEST_F(GeneratorTest, TextOutsideGbkBecomesCharacterReferences)
{
    m_project.title = QStringLiteral("笑😀") + QChar(0xD800); // a lone surrogate at the end
    // The content holds the euro sign, which GBK can encode, and U+20000, which it cannot.
    m_project.pages[0].document = QStringLiteral("<body>a\u20AC\U00020000b</body>");
    m_project.templateFolder = useTemplate(QStringLiteral("<!--Title--><!--PageContent-->"), kMenuItem);
    ASSERT_TRUE(generateSite(m_project));
    // U+1F600 becomes &#128512;, the lone surrogate becomes &#65533;, and U+20000 becomes
    // &#131072;. The euro sign stays a single GBK byte.
    EXPECT_EQ(page(QStringLiteral("index.htm")),
        gbk(QStringLiteral("笑")) + "&#128512;&#65533;a\x80&#131072;b\r\n\r\n");
}

TEST_F(GeneratorTest, SupportFilesAreCopiedRecursivelyReplacingOldOnes)
{
    const QString files = m_project.templateFolder + QStringLiteral("/files");
    writeBytes(files + QStringLiteral("/style.css"), "body{}");
    writeBytes(files + QStringLiteral("/img/deep/logo.png"), "png");
    // The old file is longer than the new one, so a result equal to "body{}" shows it was replaced
    // whole, with no old tail left over.
    writeBytes(sitePath(QStringLiteral("files/style.css")), "old and longer");
    // Files the user put in the destination outside files/ are left alone.
    writeBytes(sitePath(QStringLiteral("keep.txt")), "mine");
    ASSERT_TRUE(generateSite(m_project));
    EXPECT_EQ(page(QStringLiteral("files/style.css")), QByteArray("body{}"));
    EXPECT_EQ(page(QStringLiteral("files/img/deep/logo.png")), QByteArray("png"));
    EXPECT_EQ(page(QStringLiteral("keep.txt")), QByteArray("mine"));
}

TEST_F(GeneratorTest, DestinationInsideTheTemplatesFilesFolderIsCopiedOnce)
{
    const QString files = m_project.templateFolder + QStringLiteral("/files");
    writeBytes(files + QStringLiteral("/style.css"), "body{}");
    m_project.destination = files + QStringLiteral("/site");
    ASSERT_TRUE(generateSite(m_project));
    EXPECT_EQ(page(QStringLiteral("files/style.css")), QByteArray("body{}"));
    // The copy must not follow into the site it is writing; otherwise files/site would hold
    // another copy of itself.
    EXPECT_FALSE(QFileInfo::exists(sitePath(QStringLiteral("files/site/files/site"))));
}

class UnsafeName : public GeneratorTest, public ::testing::WithParamInterface<const char *> { };

TEST_P(UnsafeName, IsRefusedBeforeAnythingIsWritten)
{
    addPage(QStringLiteral("fine"));
    addPage(QString::fromUtf8(GetParam()));
    const common::Outcome outcome = generateSite(m_project);
    ASSERT_FALSE(outcome);
    EXPECT_TRUE(outcome.message().contains(QStringLiteral("页面名称")));
    // The destination is not even created when a name is refused.
    EXPECT_FALSE(QFileInfo::exists(m_project.destination));
    // isSafePageName gives the same verdict as generateSite.
    EXPECT_FALSE(isSafePageName(QString::fromUtf8(GetParam())));
}

// 84 Chinese characters: 252 bytes in UTF-8, 256 with ".htm".
const std::string kLongChineseName = [] {
    std::string name;
    // Each 页 takes three bytes in UTF-8.
    for (int i = 0; i < 84; ++i)
        name += "页";
    return name;
}();
// 252 ASCII bytes plus ".htm" make 256 bytes, one more than the 251-letter name that must work.
const std::string kLongAsciiName(252, 'a');

// The refused names cover path separators and traversal, names made only of dots or only of white
// space (including U+3000), control characters, an empty name, and names starting with a dot. They
// also cover names whose file name would exceed 255 bytes.
INSTANTIATE_TEST_SUITE_P(Names, UnsafeName,
    ::testing::Values("../outside", "a/b", "a\\b", ".", "..", "tab\there", "line\nbreak", "", "   ", "\u3000",
        ".htaccess", "...", ".hidden", kLongChineseName.c_str(), kLongAsciiName.c_str()));

TEST_F(GeneratorTest, NamesUpToTheFileSystemsLimitWork)
{
    const QString longest(251, u'a'); // 255 bytes with ".htm"
    addPage(longest);
    addPage(QString(63, u'页')); // 189 + 4 bytes
    // Dots inside a name, punctuation and a trailing space are all accepted.
    addPage(QStringLiteral("a..b"));
    addPage(QStringLiteral("C# & C++ "));
    ASSERT_TRUE(generateSite(m_project));
    // The loop starts at 1 to skip the home page, which is written as index.htm.
    for (qsizetype i = 1; i < m_project.pages.size(); ++i)
        EXPECT_TRUE(QFileInfo::exists(sitePath(pageFileName(m_project.pages[i].name)))) << i;
}

TEST_F(GeneratorTest, MenuLinksEscapeWhatWouldFetchAnotherFile)
{
    m_project.templateFolder = useTemplate(QStringLiteral("<!--MenuItems-->"), kMenuItem);
    addPage(QStringLiteral("C#"));
    addPage(QStringLiteral("FAQ?"));
    addPage(QStringLiteral("100% 中文.v2"));
    ASSERT_TRUE(generateSite(m_project));
    // In links, "#", "?" and "%" are percent-escaped so they are not read as a fragment, a query
    // or an escape. The files on disk keep the plain characters, while spaces, dots and Chinese
    // stay unescaped in both.
    EXPECT_EQ(page(QStringLiteral("index.htm")),
        gbk(QStringLiteral("<li><a href=\"index.htm\">首页</a></li>\r\n"
                           "<li><a href=\"c%23.htm\">C#</a></li>\r\n"
                           "<li><a href=\"faq%3F.htm\">FAQ?</a></li>\r\n"
                           "<li><a href=\"100%25 中文.v2.htm\">100% 中文.v2</a></li>\r\n\r\n\r\n")));
    for (const char *file : {"c#.htm", "faq?.htm", "100% 中文.v2.htm"})
        EXPECT_TRUE(QFileInfo::exists(sitePath(QString::fromUtf8(file)))) << file;
}

TEST_F(GeneratorTest, PagesSharingAFileAreRefusedBeforeAnythingIsWritten)
{
    for (const char *name : {"Index", "news"}) {
        // Each round cuts the list back to the home page, so it checks one clash: "Index" against
        // the home page's index.htm, and "news" against "News".
        m_project.pages.resize(1);
        addPage(QStringLiteral("News"));
        addPage(QString::fromUtf8(name));
        const common::Outcome outcome = generateSite(m_project);
        ASSERT_FALSE(outcome) << name;
        // The message names the file that both pages would write.
        EXPECT_TRUE(outcome.message().contains(pageFileName(QString::fromUtf8(name)))) << name;
        EXPECT_FALSE(QFileInfo::exists(m_project.destination));
    }
}

TEST_F(GeneratorTest, MissingSkeletonsAreReportedBeforeAnythingIsWritten)
{
    for (const char *file : {"main.txt", "menuitem.txt"}) {
        // Each round gets a new template folder, so removing main.txt does not affect the round
        // for menuitem.txt.
        const QString folder = useTemplate(kMain, kMenuItem);
        const QString missing = folder + u'/' + QString::fromUtf8(file);
        QFile::remove(missing);
        m_project.templateFolder = folder;
        const common::Outcome outcome = generateSite(m_project);
        ASSERT_FALSE(outcome);
        // The message names the path of the missing skeleton.
        EXPECT_TRUE(outcome.message().contains(missing)) << outcome.message().toStdString();
        EXPECT_FALSE(QFileInfo::exists(m_project.destination));
    }
}

TEST_F(GeneratorTest, UnwritableDestinationIsReported)
{
    writeBytes(m_dir.filePath(QStringLiteral("plain file")), "x");
    // A plain file stands where a folder is needed, so the destination cannot be created.
    m_project.destination = m_dir.filePath(QStringLiteral("plain file/site"));
    const common::Outcome outcome = generateSite(m_project);
    ASSERT_FALSE(outcome);
    EXPECT_TRUE(outcome.message().contains(m_project.destination));

    // A relative destination is refused too.
    m_project.destination = QStringLiteral("relative/site");
    EXPECT_FALSE(generateSite(m_project));
}

} // namespace
