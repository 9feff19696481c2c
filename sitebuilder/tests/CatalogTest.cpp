/*
 * Tests how fillCatalog turns a folder of template folders into a TemplateCatalog, and how the
 * picture and detail helpers read each entry. Each test builds its templates under a fresh
 * temporary root with makeTemplate and scans that root. It then checks the entries' keys, display
 * texts and icon numbers, and the thumbnails, previews and details taken from an entry.
 */
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TestFiles.h"
#include "sitebuilder/core/NoPreviewPicture.h"
#include "sitebuilder/core/TemplateCatalog.h"
#include "sitebuilder/core/TemplatePictures.h"

using namespace sitebuilder;
using namespace sitebuilder::testfiles;

namespace {

class CatalogTest : public ::testing::Test {
protected:
    QString root() const { return m_dir.path(); }

    // Creates the folder under the root with the given display name and returns its path, which
    // the catalog uses as the entry key. Passing withDataIni as false leaves a folder that the
    // catalog must skip.
    QString addTemplate(const QString &folder, const QString &name, bool withDataIni = true)
    {
        return makeTemplate(root(), folder, TemplateFixture {name, QString(), QString(), withDataIni});
    }

    // Writes a solid-colour picture, so a test can tell a loaded file from the no-preview picture
    // by one channel's value.
    static void savePicture(const QString &path, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "JPG"));
    }

    // Each test gets its own QTemporaryDir, so the root starts empty and is removed along with the
    // fixture.
    QTemporaryDir m_dir;
};

TEST_F(CatalogTest, ListsFoldersWithDataIniSortedByName)
{
    const QString c = addTemplate(QStringLiteral("c"), QStringLiteral("Gamma"));
    // There is no data.ini here, so this folder must not be listed.
    addTemplate(QStringLiteral("b"), QStringLiteral("Beta"), false);
    const QString a = addTemplate(QStringLiteral("a"), QStringLiteral("阿尔法"));
    // Upper-case "D" is listed after "c", so case does not decide the order. The display names
    // Gamma, 阿尔法 and Delta would not give a, c, D, so the order follows the folders.
    const QString d = addTemplate(QStringLiteral("D"), QStringLiteral("Delta"));

    const TemplateCatalog catalog = fillCatalog(root());
    ASSERT_EQ(catalog.entries().size(), 3);
    EXPECT_EQ(catalog.entries()[0].key, a);
    EXPECT_EQ(catalog.entries()[0].text, QStringLiteral("阿尔法"));
    // Icon numbers count from 1 in list order.
    EXPECT_EQ(catalog.entries()[0].icon, 1);
    EXPECT_EQ(catalog.entries()[1].key, c);
    EXPECT_EQ(catalog.entries()[1].icon, 2);
    EXPECT_EQ(catalog.entries()[2].key, d);
    EXPECT_EQ(catalog.entries()[2].icon, 3);
}

TEST_F(CatalogTest, NoTemplatesGiveAnEmptyCatalog)
{
    // An empty root and a root that does not exist both give an empty catalog rather than an
    // error.
    EXPECT_TRUE(fillCatalog(root()).isEmpty());
    EXPECT_TRUE(fillCatalog(root() + QStringLiteral("/missing")).isEmpty());
    addTemplate(QStringLiteral("b"), QStringLiteral("Beta"), false);
    // A folder without data.ini is not enough to make an entry.
    EXPECT_TRUE(fillCatalog(root()).isEmpty());
}

TEST_F(CatalogTest, PicturesAndTheirFallbacks)
{
    const QString full = addTemplate(QStringLiteral("1full"), QStringLiteral("full"));
    savePicture(full + QStringLiteral("/screen_thumb.jpg"), QSize(120, 90), Qt::red);
    savePicture(full + QStringLiteral("/screen_full.jpg"), QSize(192, 150), Qt::blue);
    const QString fullOnly = addTemplate(QStringLiteral("2fullonly"), QStringLiteral("full only"));
    savePicture(fullOnly + QStringLiteral("/screen_full.jpg"), QSize(192, 150), Qt::blue);
    const QString thumbOnly = addTemplate(QStringLiteral("3thumbonly"), QStringLiteral("thumb only"));
    savePicture(thumbOnly + QStringLiteral("/screen_thumb.jpg"), QSize(80, 80), Qt::green);
    const QString broken = addTemplate(QStringLiteral("4broken"), QStringLiteral("broken"));
    writeBytes(broken + QStringLiteral("/screen_thumb.jpg"), "not a picture");
    // A pipe would never finish reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(broken + QStringLiteral("/screen_full.jpg")).constData(), 0600), 0);

    const TemplateCatalog catalog = fillCatalog(root());
    ASSERT_EQ(catalog.entries().size(), 4);
    const QImage smallNoPreview = noPreviewPicture(kThumbnailSize);
    const QImage largeNoPreview = noPreviewPicture(kLargeNoPreviewSize);
    // Every thumbnail is kThumbnailSize square, whether it was loaded from a 120 by 90 or 80 by 80
    // file or is the placeholder.
    for (const TemplateEntry &entry : catalog.entries())
        EXPECT_EQ(templateThumbnail(entry).size(), QSize(kThumbnailSize, kThumbnailSize));

    const TemplateEntry &withBoth = catalog.entries()[0];
    // Both sides are compared in RGB32, so only the pixels decide.
    EXPECT_NE(templateThumbnail(withBoth).convertToFormat(QImage::Format_RGB32), smallNoPreview);
    // Pixel (40, 40) lies inside the scaled red picture. JPEG keeps red above 200, though not
    // exactly at 255.
    EXPECT_GT(qRed(templateThumbnail(withBoth).pixel(40, 40)), 200);
    const QImage preview = templatePreview(withBoth);
    // Unlike the thumbnail, the preview keeps the 192 by 150 size of screen_full.jpg.
    EXPECT_EQ(preview.size(), QSize(192, 150));
    EXPECT_GT(qBlue(preview.pixel(10, 10)), 200);

    // Without a thumbnail there is no preview, even with screen_full.jpg.
    EXPECT_EQ(templateThumbnail(catalog.entries()[1]).convertToFormat(QImage::Format_RGB32), smallNoPreview);
    EXPECT_EQ(templatePreview(catalog.entries()[1]), largeNoPreview);
    // 3thumbonly has a thumbnail but no screen_full.jpg, so its preview is the large placeholder.
    EXPECT_EQ(templatePreview(catalog.entries()[2]), largeNoPreview);
    // 4broken has an unreadable thumbnail and a pipe as its full picture. Both calls still return,
    // giving the no-preview pictures, so nothing waits on the pipe's data.
    EXPECT_EQ(templateThumbnail(catalog.entries()[3]).convertToFormat(QImage::Format_RGB32), smallNoPreview);
    EXPECT_EQ(templatePreview(catalog.entries()[3]), largeNoPreview);
}

TEST_F(CatalogTest, SilverInAThumbnailIsSeeThrough)
{
    const QString folder = addTemplate(QStringLiteral("silver"), QStringLiteral("silver"));
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    image.setPixel(0, 0, qRgb(10, 20, 30));
    // The picture is saved as PNG under the .jpg name so the silver value stays exact. JPEG would
    // shift it, and the pixels would no longer match 192, 192, 192.
    ASSERT_TRUE(image.save(folder + QStringLiteral("/screen_thumb.jpg"), "PNG"));

    const QImage thumbnail = templateThumbnail(fillCatalog(root()).entries().front());
    // Silver pixels become fully transparent in the thumbnail.
    EXPECT_EQ(qAlpha(thumbnail.pixel(40, 40)), 0);
    // Any other colour keeps its exact value.
    EXPECT_EQ(thumbnail.pixel(0, 0), qRgb(10, 20, 30));
}

TEST_F(CatalogTest, DetailsShowEvenWithoutAName)
{
    addTemplate(QStringLiteral("nameless"), QString());
    const TemplateCatalog catalog = fillCatalog(root());
    ASSERT_EQ(catalog.entries().size(), 1);
    // An empty name stays empty text; it is not replaced by the folder name.
    EXPECT_EQ(catalog.entries()[0].text, QString());
    const TemplateDetails details = templateDetails(catalog.entries()[0]);
    // The details still come from the template's own data, which carries the folder name, not from
    // the empty display name.
    EXPECT_EQ(details.author, QStringLiteral("作者 nameless"));
    EXPECT_EQ(details.url, QStringLiteral("https://example.org/nameless"));
    EXPECT_EQ(details.description, QStringLiteral("说明 nameless"));
}

TEST_F(CatalogTest, SameNamesBothListedAndTheLaterIsFound)
{
    addTemplate(QStringLiteral("a"), QStringLiteral("Same"));
    addTemplate(QStringLiteral("b"), QStringLiteral("Other"));
    const QString c = addTemplate(QStringLiteral("c"), QStringLiteral("Same"));
    const TemplateCatalog catalog = fillCatalog(root());
    ASSERT_EQ(catalog.entries().size(), 3);
    // lastIndexNamed picks the later of the two "Same" entries (index 2). It matches case exactly,
    // so "same" gives -1.
    EXPECT_EQ(catalog.lastIndexNamed(QStringLiteral("Same")), 2);
    EXPECT_EQ(catalog.lastIndexNamed(QStringLiteral("same")), -1);
    // indexOfKey finds an entry by its folder path.
    EXPECT_EQ(catalog.indexOfKey(c), 2);
}

} // namespace
