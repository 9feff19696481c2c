/*
 * Checks which entries of a template's files folder generateSite will copy into the site. The
 * fixture builds a template with a style sheet in files, a private file beside the template and a
 * site destination, all in one temporary folder. Each parameterised case then reshapes the folder:
 * generation must either copy style.css or refuse with a message naming the offending entry,
 * before the destination exists. Links that stay inside the template are copied as regular files.
 * A separate test shows the fixed template file names are matched in any letter case.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

#include "TestFiles.h"
#include "sitebuilder/core/SiteGenerator.h"
#include "sitebuilder/core/TemplateCatalog.h"

using namespace sitebuilder;
using namespace sitebuilder::testfiles;

namespace {

// Menu item skeleton shared by the templates made here.
const QString kMenuItem = QStringLiteral("<a href=\"<!--ItemPath-->\"><!--ItemName--></a>");

// A template whose "files" folder the case shapes; root is the temporary
// folder that holds the template, a private file beside it and the site.
struct TemplateCase {
    const char *name;
    std::function<void(const QString &files, const QString &root)> shape;
    // Text the refusal message must contain; nullptr means generation must succeed.
    const char *refusedFor; // what the message names; nullptr: generation works
};

class TemplateContent : public ::testing::TestWithParam<TemplateCase> {
protected:
    TemplateContent()
    {
        m_project.templateFolder
            = makeTemplate(m_dir.filePath(QStringLiteral("templates")), QStringLiteral("t"),
                TemplateFixture {QStringLiteral("T"), QStringLiteral("<!--MenuItems-->"), kMenuItem});
        m_project.destination = m_dir.filePath(QStringLiteral("site"));
        writeBytes(m_dir.filePath(QStringLiteral("private.txt")), "secret");
        // files() is built from templateFolder, so this line must come after templateFolder is
        // set.
        writeBytes(files() + QStringLiteral("/style.css"), "body{}");
    }

    QString files() const { return m_project.templateFolder + QStringLiteral("/files"); }

    QTemporaryDir m_dir;
    SiteProject m_project;
};

TEST_P(TemplateContent, OnlyPlainFilesFromInsideTheTemplateAreCopied)
{
    const TemplateCase &c = GetParam();
    // Shapes the files folder after the fixture has made it, before generation.
    c.shape(files(), m_dir.path());
    const common::Outcome outcome = generateSite(m_project);
    if (c.refusedFor) {
        ASSERT_FALSE(outcome);
        EXPECT_TRUE(outcome.message().contains(QString::fromUtf8(c.refusedFor)))
            << outcome.message().toStdString();
        // Found before anything was written.
        EXPECT_FALSE(QFileInfo::exists(m_project.destination));
    } else {
        ASSERT_TRUE(outcome) << outcome.message().toStdString();
        EXPECT_EQ(
            readBytes(m_project.destination + QStringLiteral("/files/style.css")), QByteArray("body{}"));
    }
}

// A fatal assertion inside a void helper returns only from the helper, so the test goes on and
// generation shows what the half-made shape does.
void link(const QString &target, const QString &path)
{
    ASSERT_TRUE(QFile::link(target, path)) << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shapes, TemplateContent,
    ::testing::Values(TemplateCase {"Plain", [](const QString &, const QString &) {}, nullptr},
        TemplateCase {"LinkToAPrivateFile",
            [](const QString &files, const QString &root) {
                // A link in files pointing at the private file outside the template.
                link(root + QStringLiteral("/private.txt"), files + QStringLiteral("/notes.txt"));
            },
            "notes.txt"},
        TemplateCase {"LinkToADevice",
            [](const QString &files, const QString &) {
                // A link pointing at a device rather than a regular file.
                link(QStringLiteral("/dev/zero"), files + QStringLiteral("/zero.bin"));
            },
            "zero.bin"},
        TemplateCase {"NamedPipe",
            [](const QString &files, const QString &) {
                // mkfifo makes a named pipe directly, with owner read and write only.
                ASSERT_EQ(::mkfifo(QFile::encodeName(files + QStringLiteral("/pipe")).constData(), 0600), 0);
            },
            "pipe"},
        TemplateCase {"LinkOutOfTheTemplateToAFolder",
            [](const QString &files, const QString &root) { link(root, files + QStringLiteral("/all")); },
            "all"},
        TemplateCase {"DanglingLink",
            [](const QString &files, const QString &) {
                // The target never exists, so the link dangles.
                link(files + QStringLiteral("/gone"), files + QStringLiteral("/dangling"));
            },
            "dangling"},
        TemplateCase {"LinkLoop",
            [](const QString &files, const QString &) {
                // a and b point at each other, so following either never reaches a file.
                link(files + QStringLiteral("/b"), files + QStringLiteral("/a"));
                link(files + QStringLiteral("/a"), files + QStringLiteral("/b"));
            },
            "/a"},
        TemplateCase {"LinkedFolderAbove",
            [](const QString &files, const QString &) {
                QDir().mkpath(files + QStringLiteral("/img"));
                // A link inside img back to files itself, so walking the folder would cycle.
                link(files, files + QStringLiteral("/img/up"));
            },
            "up"},
        TemplateCase {"MainTextLinkedOut",
            [](const QString &files, const QString &root) {
                // main.txt sits one level above files, in the template folder.
                const QString main = files + QStringLiteral("/../main.txt");
                // QFile::link does not replace an existing file, so the real main.txt is removed
                // first.
                QFile::remove(main);
                link(root + QStringLiteral("/private.txt"), main);
            },
            "main.txt"}),
    [](const auto &info) { return std::string(info.param.name); });

// Relative link targets resolve against the link's own folder, so both links stay inside the
// template.
TEST_F(TemplateContent, LinksInsideTheTemplateAreCopiedAsWhatTheyShow)
{
    QDir().mkpath(files() + QStringLiteral("/img"));
    writeBytes(files() + QStringLiteral("/img/logo.png"), "png");
    link(QStringLiteral("img/logo.png"), files() + QStringLiteral("/logo.png"));
    link(QStringLiteral("img"), files() + QStringLiteral("/pictures"));
    ASSERT_TRUE(generateSite(m_project));
    const QString copy = m_project.destination + QStringLiteral("/files/");
    // Each path, whether reached through a file link, a folder link or directly, must be a regular
    // file with the linked content.
    for (const char *file : {"logo.png", "pictures/logo.png", "img/logo.png"}) {
        EXPECT_FALSE(QFileInfo(copy + QLatin1String(file)).isSymLink()) << file;
        EXPECT_EQ(readBytes(copy + QLatin1String(file)), QByteArray("png")) << file;
    }
}

// Templates made on Windows spell their fixed files in any case.
TEST(TemplateNames, FixedFilesMatchWithoutRegardToCase)
{
    // Every fixed name is spelt in a different case: DATA.INI, Main.txt, MenuItem.TXT and the
    // Files folder.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("templates/win"));
    writeBytes(folder + QStringLiteral("/DATA.INI"), "[Data]\r\nName=Win\r\nAuthor=A\r\n");
    writeBytes(folder + QStringLiteral("/Main.txt"), "<!--Title-->");
    writeBytes(folder + QStringLiteral("/MenuItem.TXT"), "x");
    writeBytes(folder + QStringLiteral("/Files/Style.css"), "body{}");

    const TemplateCatalog catalog = fillCatalog(dir.filePath(QStringLiteral("templates")));
    ASSERT_EQ(catalog.entries().size(), 1);
    // The catalog entry's text comes from the Name key; the author comes from templateDetails.
    EXPECT_EQ(catalog.entries()[0].text, QStringLiteral("Win"));
    EXPECT_EQ(templateDetails(catalog.entries()[0]).author, QStringLiteral("A"));

    SiteProject project;
    project.templateFolder = folder;
    project.title = QStringLiteral("t");
    project.destination = dir.filePath(QStringLiteral("site"));
    ASSERT_TRUE(generateSite(project));
    // The index holds the title in place of the placeholder, then CR LF twice.
    EXPECT_EQ(readBytes(project.destination + QStringLiteral("/index.htm")), QByteArray("t\r\n\r\n"));
    // The site folder is lowercase files, while the copied sheet keeps its own spelling.
    EXPECT_EQ(readBytes(project.destination + QStringLiteral("/files/Style.css")), QByteArray("body{}"));
}

} // namespace
