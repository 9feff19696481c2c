/*
 * Checks saving a SiteProject to a project file and loading it back through the profile service.
 * The file holds a [Data] section with template, title, author, destination and page count, then
 * [Home], then one PageN section per user page, with line breaks in content stored as a 0x01 byte.
 * Tests build projects with projectWithPages, save them into the fixture's temporary directory,
 * and then inspect the bytes or load them against a TemplateCatalog. Loading warns about damaged
 * page counts and refuses files that are no project files, leaving the project untouched. Saving
 * through a symbolic link keeps the link and the target's permissions.
 */
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "sitebuilder/core/ProfileService.h"
#include "sitebuilder/core/ProjectFile.h"
#include "sitebuilder/core/TemplateCatalog.h"

using namespace sitebuilder;
using namespace sitebuilder::testfiles;

namespace {

// A fresh project already holds the home page at index 0, which is filled in rather than appended.
// User pages go after it, so pages.size() is userPages + 1.
SiteProject projectWithPages(int userPages)
{
    SiteProject project;
    project.templateName = QStringLiteral("清新");
    project.title = QStringLiteral("我的网站");
    project.author = QStringLiteral("张三");
    project.destination = QStringLiteral("/home/u/网站");
    project.pages[0].document = QStringLiteral("<html><body>首页</body></html>");
    for (int i = 1; i <= userPages; ++i)
        project.pages.append(SitePage {QStringLiteral("页%1").arg(i), QStringLiteral("<p>%1</p>").arg(i)});
    return project;
}

class ProjectFileTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("site.qsp")); }

    // Each pair is a template name and the folder that loading hands back for it, as
    // TemplateSelection shows. Entries are numbered from 1 in the order given.
    static TemplateCatalog catalog(std::initializer_list<std::pair<const char *, const char *>> entries)
    {
        QList<TemplateEntry> list;
        for (const auto &[name, key] : entries)
            list.append(
                TemplateEntry {QString::fromUtf8(key), QString::fromUtf8(name), int(list.size()) + 1});
        return TemplateCatalog(list);
    }

    // A new temporary directory for each test, removed with the fixture.
    QTemporaryDir m_dir;
};

// Data keys come in a fixed order, and the CR LF in page content is stored as the 0x01 byte, so
// each value stays on one line.
TEST_F(ProjectFileTest, FreshFileHoldsSectionsAndKeysInOrder)
{
    SiteProject project = projectWithPages(1);
    project.pages[1].document = QStringLiteral("a\r\nb");
    ASSERT_TRUE(saveProject(project, path()));
    EXPECT_EQ(readBytes(path()),
        gbk(QStringLiteral("[Data]\r\nTemplate=清新\r\nTitle=我的网站\r\nAuthor=张三\r\n"
                           "Destination=/home/u/网站\r\nPages=1\r\n"
                           "[Home]\r\nContent=<html><body>首页</body></html>\r\n"
                           "[Page1]\r\nName=页1\r\nContent=a\u0001b\r\n")));
}

TEST_F(ProjectFileTest, HomeOnlyProjectSavesNoPagesAndLoadsNone)
{
    ASSERT_TRUE(saveProject(projectWithPages(0), path()));
    // Pages is written as 0 and no PageN section appears, yet loading still yields the home page
    // under kHomePageName.
    EXPECT_EQ(
        readProfileString(QStringLiteral("Data"), QStringLiteral("Pages"), path()), QStringLiteral("0"));
    EXPECT_FALSE(readBytes(path()).contains("[Page"));
    SiteProject loaded;
    ASSERT_TRUE(loadProject(path(), TemplateCatalog(), loaded));
    ASSERT_EQ(loaded.pages.size(), 1);
    EXPECT_EQ(loaded.pages[0].name, kHomePageName);
    EXPECT_EQ(loaded.pages[0].document, QStringLiteral("<html><body>首页</body></html>"));
}

TEST_F(ProjectFileTest, LineBreaksShareOneLineAndComeBackAsCrLf)
{
    SiteProject project = projectWithPages(1);
    project.pages[0].document = QStringLiteral("<p>\r\na\r\nb\r\n</p>");
    project.pages[1].document = QStringLiteral("lone\nfeed and lone\rreturn");
    ASSERT_TRUE(saveProject(project, path()));
    const QByteArray bytes = readBytes(path());
    EXPECT_TRUE(bytes.contains("Content=<p>\x01"
                               "a\x01"
                               "b\x01</p>\r\n"));
    EXPECT_TRUE(bytes.contains("Content=lone\x01"
                               "feed and lone\x01return\r\n"));

    SiteProject loaded;
    ASSERT_TRUE(loadProject(path(), TemplateCatalog(), loaded));
    EXPECT_EQ(loaded.pages[0].document, project.pages[0].document);
    // A lone LF or CR is stored as the mark too, so every break comes back as CR LF; only text
    // already using CR LF comes back unchanged.
    EXPECT_EQ(loaded.pages[1].document, QStringLiteral("lone\r\nfeed and lone\r\nreturn"));
}

TEST_F(ProjectFileTest, RoundTripKeepsEverythingIncludingTextOutsideGbk)
{
    SiteProject project = projectWithPages(3);
    project.title = QStringLiteral("网站 😀 €");
    // Blanks and quotes at the ends survive, so the page keeps its file name.
    project.author = QStringLiteral("  \"Best\" site \"ever\"  ");
    project.pages[1].name = QStringLiteral("'引号'");
    project.pages[3].document = QStringLiteral("  <p>indented</p>\t");
    // A 60000-character value plus an emoji shows that content is not cut as short values are, and
    // that characters outside GBK are still written.
    project.pages[2].document = QString(60000, u'文') + QStringLiteral("😀\r\n末");
    ASSERT_TRUE(saveProject(project, path()));
    // GB18030's four-byte form of U+1F600.
    EXPECT_TRUE(readBytes(path()).contains("\x94\x39\xFC\x36"));

    // Only a catalog holding the saved template name supplies a folder, so the expected project
    // gets that folder before the comparison.
    const TemplateCatalog freshOnly = catalog({{"清新", "/t/fresh"}});
    SiteProject loaded;
    ASSERT_TRUE(loadProject(path(), freshOnly, loaded));
    project.templateFolder = QStringLiteral("/t/fresh");
    EXPECT_EQ(loaded, project);
}

TEST_F(ProjectFileTest, ShrinkingLeavesOldSectionsWhichLoadingIgnores)
{
    ASSERT_TRUE(saveProject(projectWithPages(7), path()));
    ASSERT_TRUE(saveProject(projectWithPages(5), path()));
    const QByteArray bytes = readBytes(path());
    EXPECT_TRUE(bytes.contains("[Page6]"));
    EXPECT_TRUE(bytes.contains("[Page7]"));
    // Saving 5 user pages over 7 rewrites Page1 to Page5 without duplicating them and leaves Page6
    // and Page7 in the file. Loading reads only as many pages as Pages says.
    EXPECT_EQ(bytes.count("[Page1]"), 1);
    SiteProject loaded;
    ASSERT_TRUE(loadProject(path(), TemplateCatalog(), loaded));
    EXPECT_EQ(loaded.pages, projectWithPages(5).pages);
}

TEST_F(ProjectFileTest, LoadReplacesPagesAlreadyThere)
{
    ASSERT_TRUE(saveProject(projectWithPages(2), path()));
    SiteProject loaded = projectWithPages(4);
    // Loading starts from 4 user pages and must end with the file's 2, so pages are replaced, not
    // merged.
    ASSERT_TRUE(loadProject(path(), TemplateCatalog(), loaded));
    EXPECT_EQ(loaded.pages, projectWithPages(2).pages);
}

TEST_F(ProjectFileTest, TemplateSelection)
{
    ASSERT_TRUE(saveProject(projectWithPages(0), path()));
    SiteProject unknown;
    unknown.templateName = QStringLiteral("mine");
    unknown.templateFolder = QStringLiteral("/t/mine");
    // The saved name 清新 matches no entry, since 清新X only starts with it, so the project keeps the
    // folder it already had.
    ASSERT_TRUE(loadProject(path(), catalog({{"mine", "/t/mine"}, {"清新X", "/t/x"}}), unknown));
    EXPECT_EQ(unknown.templateFolder, QStringLiteral("/t/mine"));

    SiteProject twice;
    // With two entries of the same name, the folder comes from the later one.
    ASSERT_TRUE(loadProject(path(), catalog({{"清新", "/t/a"}, {"other", "/t/b"}, {"清新", "/t/c"}}), twice));
    EXPECT_EQ(twice.templateName, QStringLiteral("清新"));
    EXPECT_EQ(twice.templateFolder, QStringLiteral("/t/c"));
}

TEST_F(ProjectFileTest, ShortValuesAreCutTo254Bytes)
{
    SiteProject project = projectWithPages(1);
    project.title = QString(300, u'x');
    project.author = QLatin1Char('x') + QString(300, u'€'); // one byte each in code page 936
    project.pages[1].name = QString(200, u'名');
    ASSERT_TRUE(saveProject(project, path()));
    SiteProject loaded;
    ASSERT_TRUE(loadProject(path(), TemplateCatalog(), loaded));
    // The title of 300 x is cut to 254 bytes. The author is "x" plus 253 one-byte characters,
    // which makes 254 bytes. The page name keeps 127 two-byte characters, also 254 bytes.
    EXPECT_EQ(loaded.title, QString(254, u'x'));
    EXPECT_EQ(loaded.author, QLatin1Char('x') + QString(253, u'€'));
    EXPECT_EQ(loaded.pages[1].name, QString(127, u'名'));
}

// The Pages text written to the file, or no key at all, and how many user pages loading should
// yield from the three sections present.
struct PagesCase {
    const char *pages; // nullptr: no Pages key
    qsizetype userPages;
};

class PagesValue : public ::testing::TestWithParam<PagesCase> { };

// Pages is read as the profile service reads an integer: its leading number.
TEST_P(PagesValue, CountsTheLeadingNumber)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.qsp"));
    QByteArray file = "[Data]\r\nTitle=t\r\n";
    if (GetParam().pages)
        file += QByteArray("Pages=") + GetParam().pages + "\r\n";
    for (const char *k : {"1", "2", "3"})
        file += QByteArray("[Page") + k + "]\r\nName=p" + k + "\r\nContent=x\r\n";
    writeBytes(path, file);
    // Starting from 5 user pages shows whether a load wrongly keeps old pages. "-3" yields none,
    // and "1.5" yields 1.
    SiteProject loaded = projectWithPages(5);
    ASSERT_TRUE(loadProject(path, TemplateCatalog(), loaded));
    EXPECT_EQ(loaded.pages.size(), GetParam().userPages + 1);
}

INSTANTIATE_TEST_SUITE_P(Values, PagesValue,
    ::testing::Values(PagesCase {nullptr, 0}, PagesCase {"", 0}, PagesCase {"abc", 0}, PagesCase {"-3", 0},
        PagesCase {"0x1", 0}, PagesCase {"1.5", 1}, PagesCase {"3abc", 3}, PagesCase {"3.0", 3},
        PagesCase {"3 pages", 3}, PagesCase {" 2", 2}));

// One damaged file: its Pages text, the PageN sections written in the order listed, the sections
// that load, and the text the single warning must hold.
struct DamagedPages {
    const char *name;
    const char *pages;
    QList<int> sections; // the PageN sections in the file
    QList<int> loaded; // the sections whose pages loading yields, in order
    const char *missing; // what the warning names; nullptr: no warning
    const char *header = "Page";
};

class DamagedPagesValue : public ::testing::TestWithParam<DamagedPages> { };

// A Pages value larger than the file, or a section missing among them,
// keeps the pages present, in order, and names the missing ones; a huge
// value makes up no empty pages.
TEST_P(DamagedPagesValue, KeepsThePagesPresentAndNamesTheGap)
{
    const DamagedPages &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.qsp"));
    QByteArray file = QByteArray("[Data]\r\nPages=") + c.pages + "\r\n";
    // Sections are written in listed order, so Gap writes Page3 before Page1, yet loading still
    // orders pages by number.
    for (const int k : c.sections)
        file += QStringLiteral("[%1%2]\r\nName=n%2\r\nContent=c%2\r\n")
                    .arg(QLatin1String(c.header))
                    .arg(k)
                    .toLatin1();
    writeBytes(path, file);
    SiteProject loaded;
    QStringList warnings;
    // Damage is reported as a warning and the load itself succeeds.
    ASSERT_TRUE(loadProject(path, TemplateCatalog(), loaded, warnings));
    ASSERT_EQ(loaded.pages.size(), c.loaded.size() + 1);
    for (qsizetype i = 0; i < c.loaded.size(); ++i) {
        const int k = c.loaded[i];
        EXPECT_EQ(
            loaded.pages[i + 1], (SitePage {QStringLiteral("n%1").arg(k), QStringLiteral("c%1").arg(k)}));
    }
    if (c.missing) {
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(QLatin1String(c.missing))) << warnings[0].toStdString();
        EXPECT_TRUE(warnings[0].contains(path));
    } else {
        EXPECT_TRUE(warnings.isEmpty());
    }
}

// Missing runs are named as ranges, such as Page5-Page8, and a single gap by itself. In
// LeadingZerosAreOtherSections, the header Page0 with k = 1 writes [Page01], which is not Page1.
INSTANTIATE_TEST_SUITE_P(Files, DamagedPagesValue,
    ::testing::Values(DamagedPages {"Huge", "99999999", {1, 2}, {1, 2}, "Page3-Page99999999"},
        DamagedPages {"Largest", "9223372036854775807", {}, {}, "Page1-Page9223372036854775807"},
        DamagedPages {"Gap", "3", {3, 1}, {1, 3}, "Page2"},
        DamagedPages {"Gaps", "9", {2, 4, 9}, {2, 4, 9}, "Page1, Page3, Page5-Page8"},
        DamagedPages {"BeyondTheCountIgnored", "1", {1, 2}, {1}, nullptr},
        DamagedPages {"LeadingZerosAreOtherSections", "1", {1}, {}, "Page1", "Page0"},
        DamagedPages {"SectionNamesIgnoreCase", "2", {1, 2}, {1, 2}, nullptr, "pAGE"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProjectFileTest, FilesThatAreNoProjectFilesAreRefused)
{
    // An empty file, a block of NULs, text with no section, a file without [Data], and one whose
    // [Data header is unclosed must all be refused.
    const QByteArray files[] = {QByteArray(), QByteArray(4096, '\0'), QByteArray("hello\r\n"),
        QByteArray("[Home]\r\nContent=x\r\n"), QByteArray("[Data\r\nTitle=x\r\n")};
    for (const QByteArray &bytes : files) {
        writeBytes(path(), bytes);
        SiteProject project;
        const common::Outcome loaded = loadProject(path(), TemplateCatalog(), project);
        ASSERT_FALSE(loaded) << bytes.left(20).toStdString();
        EXPECT_TRUE(loaded.message().contains(path()));
        // A refused load leaves the project equal to a default one.
        EXPECT_EQ(project, SiteProject());
    }
}

TEST_F(ProjectFileTest, SavingThroughALinkKeepsTheLinkAndThePermissions)
{
    const QString real = m_dir.filePath(QStringLiteral("real.qsp"));
    ASSERT_TRUE(saveProject(projectWithPages(0), real));
    // Owner-only permissions on the target, to check that saving keeps them.
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(QStringLiteral("real.qsp"), path()));

    SiteProject changed = projectWithPages(1);
    changed.title = QStringLiteral("新标题");
    // Saving through the link must write the target and leave the link in place, and the target
    // must keep its owner-only permissions.
    ASSERT_TRUE(saveProject(changed, path()));
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(readProfileString(QStringLiteral("Data"), QStringLiteral("Title"), real), changed.title);
    const QFile::Permissions permissions = QFile::permissions(real);
    EXPECT_TRUE(permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(permissions & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(ProjectFileTest, FailuresNameTheFile)
{
    // A folder that does not exist makes both the save and the load fail, each naming the path,
    // and the project stays at its default.
    const QString unwritable = m_dir.filePath(QStringLiteral("missing folder/site.qsp"));
    const common::Outcome saved = saveProject(projectWithPages(1), unwritable);
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.message().contains(unwritable));

    SiteProject project;
    const common::Outcome loaded = loadProject(unwritable, TemplateCatalog(), project);
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(loaded.message().contains(unwritable));
    EXPECT_EQ(project, SiteProject());
}

} // namespace
