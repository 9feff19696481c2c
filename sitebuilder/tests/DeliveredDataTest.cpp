/*
 * Checks the data delivered with the program in the source tree. Every text file under
 * data/Webloom must be GBK without a byte order mark and use CR LF line ends. The first template
 * must use every placeholder the generator fills and bring both pictures, while the second has no
 * preview.
 */
#include <QDirIterator>
#include <QFile>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "sitebuilder/core/NoPreviewPicture.h"
#include "sitebuilder/core/TemplateCatalog.h"
#include "sitebuilder/core/TemplatePictures.h"

using namespace sitebuilder;
using namespace sitebuilder::testfiles;

namespace {

// The files delivered beside the program, as committed in the source tree.
QString dataFolder()
{
    // SUITE_SOURCE_DIR is a string-literal macro, joined to the relative path at compile time.
    return QStringLiteral(SUITE_SOURCE_DIR "/data/Webloom");
}

TEST(DeliveredData, TextFilesAreStrictGbkWithCrLf)
{
    QDirIterator it(dataFolder(),
        {QStringLiteral("*.txt"), QStringLiteral("*.ini"), QStringLiteral("*.htm"), QStringLiteral("*.html"),
            QStringLiteral("*.css")},
        QDir::Files, QDirIterator::Subdirectories);
    // Counting the files keeps the test from passing when the search finds nothing; at least ten
    // are expected.
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray bytes = readBytes(path);
        ++files;
        // No UTF-8 byte order mark is allowed.
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << path.toStdString();
        // Equal counts mean every LF comes right after a CR and every CR right before an LF, so
        // there is no bare LF or CR.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << path.toStdString();
        EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n")) << path.toStdString();
        // A new decoder for each file means an error in one file does not carry into the next.
        // hasError reports any byte sequence that is not valid GBK.
        QStringDecoder strict("GBK");
        ASSERT_TRUE(strict.isValid());
        const QString text = strict.decode(bytes);
        EXPECT_FALSE(text.isEmpty()) << path.toStdString();
        EXPECT_FALSE(strict.hasError()) << path.toStdString();
    }
    EXPECT_GE(files, 10);
    // contact.htm is also the file that PageEditorTest appends as a page.
    EXPECT_TRUE(QFile::exists(dataFolder() + QStringLiteral("/pages/contact.htm")));
}

TEST(DeliveredData, SampleTemplateUsesEveryPlaceholderAndHasPreviews)
{
    const TemplateCatalog catalog = fillCatalog(dataFolder() + QStringLiteral("/templates"));
    ASSERT_GE(catalog.entries().size(), 2);
    // The first entry in catalog order is the sample template checked here.
    const TemplateEntry &sample = catalog.entries().front();
    const QByteArray main = readBytes(sample.key + QStringLiteral("/main.txt"));
    // main.txt must contain each placeholder the generator fills, along with the GBK charset
    // declaration.
    for (const char *placeholder : {"<!--Title-->", "<!--Author-->", "<!--MenuItems-->", "<!--PageName-->",
             "<!--PageContent-->", "charset=gbk"})
        EXPECT_TRUE(main.contains(placeholder)) << placeholder;
    const QByteArray item = readBytes(sample.key + QStringLiteral("/menuitem.txt"));
    EXPECT_TRUE(item.contains("<!--ItemName-->"));
    EXPECT_TRUE(item.contains("<!--ItemPath-->"));
    EXPECT_NE(
        templateThumbnail(sample).convertToFormat(QImage::Format_RGB32), noPreviewPicture(kThumbnailSize));
    EXPECT_NE(templatePreview(sample), noPreviewPicture(kLargeNoPreviewSize));
    // The second template comes without previews.
    EXPECT_EQ(templatePreview(catalog.entries()[1]), noPreviewPicture(kLargeNoPreviewSize));
}

} // namespace
