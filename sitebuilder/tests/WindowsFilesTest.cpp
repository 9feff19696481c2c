/*
 * Reproduces files as they arrive from Chinese Windows. A template's folder and file names are raw
 * GBK bytes, made with POSIX calls, and project files are saved with a byte order mark in UTF-16
 * or UTF-8. The first test lists the template, builds a site from a GBK project file through
 * buildFromProjectFile and compares output bytes under the GBK names. The parameterised test loads
 * a project, saves it, checks that mark and encoding are kept, and reloads it to compare pages.
 */
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TestFiles.h"
#include "common/GbkText.h"
#include "sitebuilder/core/BuildCommand.h"
#include "sitebuilder/core/ProfileDocument.h"
#include "sitebuilder/core/ProjectFile.h"
#include "sitebuilder/core/SiteGenerator.h"
#include "sitebuilder/core/TemplateCatalog.h"

using namespace sitebuilder;
using namespace sitebuilder::testfiles;

namespace {

// Files as Chinese Windows makes them: names in GBK bytes (as an archive
// unpacked here keeps them) and project files saved as "Unicode".

QByteArray bytesOf(const QString &path)
{
    // The path in the local file name encoding, as raw bytes for the system calls.
    return QFile::encodeName(path);
}

// Raw system calls: Qt cannot make a file whose name is not UTF-8.
void makeFolder(const QByteArray &path)
{
    // errno is streamed so a failing mkdir shows its cause.
    ASSERT_EQ(::mkdir(path.constData(), 0755), 0) << path.constData() << ": " << errno;
}

void makeFile(const QByteArray &path, const QByteArray &content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    // A single write call; a short write fails the assertion.
    ASSERT_EQ(::write(fd, content.constData(), content.size()), content.size());
    ::close(fd);
}

QByteArray readRaw(const QByteArray &path)
{
    QByteArray content;
    const int fd = ::open(path.constData(), O_RDONLY);
    // A distinct marker, so a missing file never equals expected content, even empty content.
    if (fd < 0)
        return "<missing>";
    char buffer[4096];
    // Reads until read returns 0 at end of file or -1 on error.
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, got);
    ::close(fd);
    return content;
}

TEST(WindowsFiles, GbkNamedTemplateIsListedFoundAndCopiedByteForByte)
{
    QTemporaryDir dir;
    const QByteArray program = bytesOf(dir.filePath(QStringLiteral("program")));
    const QByteArray root = program + "/templates";
    // The folder name is GBK bytes, not UTF-8, so only the raw calls below can make it.
    const QByteArray folder = root + '/' + gbk(QStringLiteral("蓝色模板"));
    makeFolder(program);
    makeFolder(root);
    makeFolder(folder);
    makeFile(folder + "/data.ini", gbk(QStringLiteral("[Data]\r\nName=蓝色\r\n")));
    makeFile(folder + "/main.txt", "<!--Title--><!--PageContent-->");
    makeFile(folder + "/menuitem.txt", "x");
    makeFolder(folder + "/files");
    makeFile(folder + "/files/" + gbk(QStringLiteral("样式.css")), "body{}");
    makeFolder(folder + "/files/" + gbk(QStringLiteral("图片")));
    makeFile(folder + "/files/" + gbk(QStringLiteral("图片")) + '/' + gbk(QStringLiteral("侣.jpg")), "jpeg");

    // The catalog gets the root as a QString, while the template folder beneath it has a non-UTF-8
    // name.
    const TemplateCatalog catalog = fillCatalog(QFile::decodeName(root));
    ASSERT_EQ(catalog.entries().size(), 1);
    // The entry's text is the Name value decoded from GBK, not the folder name.
    EXPECT_EQ(catalog.entries()[0].text, QStringLiteral("蓝色"));

    // The project file names the template in GBK, as the wizard writes it.
    const QString project = dir.filePath(QStringLiteral("site.qsp"));
    const QString destination = dir.filePath(QStringLiteral("site"));
    // The Template key gives the template's Name value; Pages=0 leaves only the home page.
    writeBytes(project,
        gbk(QStringLiteral("[Data]\r\nTemplate=蓝色\r\nTitle=站\r\nDestination=%1\r\nPages=0\r\n"
                           "[Home]\r\nContent=<body>主页</body>\r\n")
                .arg(destination)));
    QStringList warnings;
    // The program folder is where buildFromProjectFile finds the templates subfolder.
    const common::Outcome built = buildFromProjectFile(project, QFile::decodeName(program), warnings);
    ASSERT_TRUE(built) << built.message().toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    const QByteArray site = bytesOf(destination);
    // The index holds the title, then the home content, then CR LF twice, all GBK-encoded.
    EXPECT_EQ(readRaw(site + "/index.htm"), gbk(QStringLiteral("站主页\r\n\r\n")));
    // Files under the GBK-named folders are copied under the same raw names.
    EXPECT_EQ(readRaw(site + "/files/" + gbk(QStringLiteral("样式.css"))), QByteArray("body{}"));
    EXPECT_EQ(readRaw(site + "/files/" + gbk(QStringLiteral("图片")) + '/' + gbk(QStringLiteral("侣.jpg"))),
        QByteArray("jpeg"));
}

// One file encoding: its byte order mark and the Qt encoding used for the rest.
struct EncodingCase {
    const char *name;
    QByteArray mark;
    QStringConverter::Encoding encoding;
};

class UnicodeProjectFile : public ::testing::TestWithParam<EncodingCase> { };

TEST_P(UnicodeProjectFile, IsReadAndSavedBackInItsEncoding)
{
    const EncodingCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.qsp"));
    const QString text
        = QStringLiteral("[Data]\r\nTemplate=蓝色\r\nTitle=我的网站 😀\r\nPages=1\r\n"
                         "[Home]\r\nContent=<p>首页</p>\r\n[Page1]\r\nName=关于\r\nContent=<p>关于</p>\r\n");
    // The mark comes first, then the text encoded in the case's encoding.
    writeBytes(path, c.mark + QByteArray(QStringEncoder(c.encoding).encode(text)));

    SiteProject project;
    // An empty catalog is enough for loading.
    ASSERT_TRUE(loadProject(path, TemplateCatalog(), project));
    EXPECT_EQ(project.title, QStringLiteral("我的网站 😀"));
    // Home plus Page1, since Pages=1 counts only the pages after home.
    ASSERT_EQ(project.pages.size(), 2);
    EXPECT_EQ(project.pages[0].document, QStringLiteral("<p>首页</p>"));
    EXPECT_EQ(project.pages[1].name, QStringLiteral("关于"));

    project.templateName = QStringLiteral("蓝色"); // no catalog here to take it from
    project.title = QStringLiteral("新标题");
    ASSERT_TRUE(saveProject(project, path));
    const QByteArray saved = readBytes(path);
    // Saving must write the same mark as the file it was read from.
    ASSERT_TRUE(saved.startsWith(c.mark)) << c.name;
    // The mark is sliced off before decoding, so only the text itself is compared.
    const QString savedText = QStringDecoder(c.encoding).decode(saved.sliced(c.mark.size()));
    EXPECT_TRUE(savedText.startsWith(QStringLiteral("[Data]\r\nTemplate=蓝色\r\nTitle=新标题\r\n")))
        << savedText.toStdString();
    SiteProject again;
    ASSERT_TRUE(loadProject(path, TemplateCatalog(), again));
    // A reload yields the same pages, so names and contents survive the round trip in that
    // encoding.
    EXPECT_EQ(again.pages, project.pages);
}

INSTANTIATE_TEST_SUITE_P(Encodings, UnicodeProjectFile,
    ::testing::Values(EncodingCase {"UTF-16 LE", QByteArray("\xFF\xFE"), QStringConverter::Utf16LE},
        EncodingCase {"UTF-16 BE", QByteArray("\xFE\xFF"), QStringConverter::Utf16BE},
        EncodingCase {"UTF-8", QByteArray("\xEF\xBB\xBF"), QStringConverter::Utf8}));

} // namespace
