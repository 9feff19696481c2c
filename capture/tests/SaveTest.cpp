/*
 * Checks how pictures are saved. extensionOf and formatForExtension choose the format from the
 * file name, savePicture writes PNG, JPEG, BMP, TIFF or GIF, and each file is read back both by Qt
 * and by ImageMagick's identify command. Failures come back as a false Outcome whose message
 * starts as saveErrorMessage does for the error's number, and they leave no file behind. The last
 * tests save through a symbolic link and onto files that are read-only or readable and writable by
 * the owner only.
 */
#include "capture/core/ImageSaver.h"
#include "capture/core/SaveFormat.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace capture;

// One row per file name: the test's name, the path, the extension extensionOf must return with its
// case kept, and the format it must select.
struct ExtensionCase {
    const char *name;
    const char *file;
    const char *extension;
    SaveFormat format;
};

class ExtensionTest : public ::testing::TestWithParam<ExtensionCase> { };

TEST_P(ExtensionTest, PicksTheFormat)
{
    const ExtensionCase &c = GetParam();
    // The extension is what follows the last dot anywhere in the path: "a" has no dot and comes
    // back whole, and "/home/u/shots.png/pic" gives "png/pic", which matches no format.
    EXPECT_EQ(extensionOf(QString::fromUtf8(c.file)), QString::fromUtf8(c.extension));
    EXPECT_EQ(formatForExtension(extensionOf(QString::fromUtf8(c.file))), c.format);
}

INSTANTIATE_TEST_SUITE_P(Rules, ExtensionTest,
    ::testing::Values(ExtensionCase {"png", "/tmp/a.png", "png", SaveFormat::Png},
        ExtensionCase {"upperPng", "/tmp/a.PNG", "PNG", SaveFormat::Png},
        ExtensionCase {"noExtension", "a", "a", SaveFormat::Unsupported},
        ExtensionCase {"jpg", "a.b.jpg", "jpg", SaveFormat::Jpeg},
        ExtensionCase {"jpeg", "a.jpeg", "jpeg", SaveFormat::Jpeg},
        ExtensionCase {"tif", "a.tif", "tif", SaveFormat::Tiff},
        ExtensionCase {"tiff", "a.TIFF", "TIFF", SaveFormat::Tiff},
        ExtensionCase {"bmp", "a.bmp", "bmp", SaveFormat::Bmp},
        ExtensionCase {"gif", "a.Gif", "Gif", SaveFormat::Gif},
        ExtensionCase {"folderWithDot", "/home/u/shots.png/pic", "png/pic", SaveFormat::Unsupported},
        ExtensionCase {"other", "a.webp", "webp", SaveFormat::Unsupported}),
    [](const auto &info) { return info.param.name; });

namespace {

// A picture with more than 256 colours, so GIF has to choose a palette.
QImage gradient()
{
    // Red runs from 0 to 238, green from 0 to 237 and blue is (x+y) mod 256, giving far more than
    // 256 colours over 9600 pixels.
    QImage image(120, 80, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y * 3, (x + y) % 256));
    return image;
}

// ImageMagick's view of the file: format, size, bits per channel, channels,
// compression and JPEG quality.
QString identify(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("identify"),
        {QStringLiteral("-format"), QStringLiteral("%m %wx%h %z %[channels] %C %Q"), file});
    // If identify is missing or hangs, this text matches no expected line, so the test fails
    // instead of stalling.
    if (!process.waitForFinished(30000))
        return QStringLiteral("identify did not finish");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

struct WriterCase {
    const char *file;
    const char *identified; // what identify reports (92 is its default quality for lossless files)
};

class WriterTest : public ::testing::TestWithParam<WriterCase> { };

TEST_P(WriterTest, WritesAFileARealDecoderReads)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromUtf8(GetParam().file));
    const QImage picture = gradient();
    ASSERT_TRUE(savePicture(picture, file));
    EXPECT_EQ(identify(file).toStdString(), GetParam().identified);
    const QImage back = QImageReader(file).read();
    ASSERT_EQ(back.size(), picture.size());
    const QString ext = extensionOf(file).toLower();
    // Only the lossless formats must read back exactly; JPEG loses detail and GIF is reduced to a
    // palette, which the GIF test checks on its own.
    if (ext == QLatin1String("png") || ext == QLatin1String("bmp") || ext.startsWith(QLatin1String("tif"))) {
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, WriterTest,
    ::testing::Values(WriterCase {"a.png", "PNG 120x80 8 srgb Zip 92"},
        WriterCase {"a.PNG", "PNG 120x80 8 srgb Zip 92"}, WriterCase {"a.jpg", "JPEG 120x80 8 srgb JPEG 80"},
        WriterCase {"a.jpeg", "JPEG 120x80 8 srgb JPEG 80"},
        WriterCase {"a.bmp", "BMP3 120x80 8 srgb None 92"},
        WriterCase {"a.tiff", "TIFF 120x80 8 srgb None 92"},
        WriterCase {"a.tif", "TIFF 120x80 8 srgb None 92"},
        WriterCase {"a.gif", "GIF 120x80 8 srgb LZW 92"}));

TEST(GifWriter, KeepsFewColoursExactlyAndApproximatesManyClosely)
{
    QTemporaryDir dir;
    QImage few(64, 32, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 32; ++y)
            few.setPixel(x, y, qRgb(x * 4, 255 - x * 4, (y % 4) * 60)); // 256 colours
    ASSERT_TRUE(savePicture(few, dir.filePath(QStringLiteral("few.gif"))));
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("few.gif"))).convertToFormat(QImage::Format_RGB32), few);

    const QImage many = gradient();
    ASSERT_TRUE(savePicture(many, dir.filePath(QStringLiteral("many.gif"))));
    const QImage back
        = QImage(dir.filePath(QStringLiteral("many.gif"))).convertToFormat(QImage::Format_RGB32);
    // The sum of absolute differences over all channels, divided below by three channels and 9600
    // pixels.
    double error = 0;
    for (int y = 0; y < many.height(); ++y)
        for (int x = 0; x < many.width(); ++x) {
            const QRgb a = many.pixel(x, y), b = back.pixel(x, y);
            error += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                + std::abs(qBlue(a) - qBlue(b));
        }
    // Mean error per channel of a few levels: a palette that follows the picture.
    EXPECT_LT(error / (3.0 * many.width() * many.height()), 6.0);
}

struct SaveErrorCase {
    const char *name;
    const char *file;
    bool withPicture;
    int number;
};

class SaveErrorTest : public ::testing::TestWithParam<SaveErrorCase> { };

TEST_P(SaveErrorTest, ReportsTheFailureAndWritesNothing)
{
    QTemporaryDir dir;
    const SaveErrorCase &c = GetParam();
    const common::Outcome saved
        = savePicture(c.withPicture ? gradient() : QImage(), dir.filePath(QString::fromUtf8(c.file)));
    ASSERT_FALSE(saved);
    // Only the prefix is compared: with an empty description saveErrorMessage ends where the
    // description would begin.
    EXPECT_TRUE(saved.message().startsWith(saveErrorMessage(c.number, QString())))
        << saved.message().toStdString();
    // A failed save must leave the temporary folder empty, with no partial file in it.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveErrorTest,
    ::testing::Values(SaveErrorCase {"unsupported", "a.webp", true, UnsupportedExtension},
        SaveErrorCase {"missingFolder", "no/such/a.png", true, WriteFailed},
        SaveErrorCase {"noPicture", "a.png", false, EncoderFailed}),
    [](const auto &info) { return info.param.name; });

TEST(SaveErrors, MessageNamesTheNumberAndTheDescription)
{
    // The lines are split by \r\n, with the number and the description each after their own label.
    EXPECT_EQ(saveErrorMessage(1, QStringLiteral("x")),
        QStringLiteral("在保存图片的过程中发生错误:\r\n\r\n错误号: 1\r\n错误描述: x"));
}

TEST(SaveTargets, ALinkIsWrittenThroughAndStaysALink)
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("link.png"));
    // To an existing file, and to a file not there yet.
    for (const QString &target :
        {dir.filePath(QStringLiteral("old.png")), dir.filePath(QStringLiteral("new.png"))}) {
        // Each round starts with no link, since QFile::link fails when the name already exists.
        QFile::remove(link);
        if (target.endsWith(QLatin1String("old.png"))) {
            // Only old.png is made beforehand, so the second round's link points to a file not
            // there yet.
            ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(target));
        }
        ASSERT_TRUE(QFile::link(target, link));
        ASSERT_TRUE(savePicture(gradient(), link));
        // The save must go to the target and leave the link a link rather than replace it with a
        // regular file.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QImage(target).convertToFormat(QImage::Format_RGB32), gradient()) << target.toStdString();
    }
}

TEST(SaveTargets, AReadOnlyFileIsRefusedAndAPrivateOneStaysPrivate)
{
    QTemporaryDir dir;
    const QString readOnly = dir.filePath(QStringLiteral("ro.png"));
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(readOnly));
    const auto readable = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    // Readable by everyone and writable by nobody.
    ASSERT_TRUE(QFile::setPermissions(readOnly, readable));
    const common::Outcome refused = savePicture(gradient(), readOnly);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.message().contains(QStringLiteral("只读"))) << refused.message().toStdString();
    // The old 4x4 picture stays and no write bit was added.
    EXPECT_EQ(QImage(readOnly).size(), QSize(4, 4));
    EXPECT_FALSE(QFile::permissions(readOnly) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));

    const QString privateFile = dir.filePath(QStringLiteral("private.png"));
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(privateFile));
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(privateFile, ownerOnly));
    // Saving over an owner-only file must keep its permissions.
    ASSERT_TRUE(savePicture(gradient(), privateFile));
    EXPECT_EQ(QImage(privateFile).size(), gradient().size());
    // The User flags describe the current user's own rights, so they are masked out and exactly
    // the owner's read and write remain.
    EXPECT_EQ(QFile::permissions(privateFile) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
        QFile::ReadOwner | QFile::WriteOwner);
}
