/*
 * Tests reading and writing real files in a temporary folder. BitmapWriter is checked for the
 * exact uncompressed 24-bit layout, replacement of existing files, and failures that leave the
 * target and no temporary file behind. PictureDecoder is checked against Qt's own decoding for
 * JPEG and BMP, for reduced previews of pictures too large to read whole, for JPEGs missing only
 * their end marker, for Exif orientation, and for bad files that must be refused with a reason in
 * Chinese. Batch runs through test::runBatch repeat some of these cases on the path that reads row
 * by row. The helper functions build the byte streams for these cases from Qt-written JPEGs or
 * from hand-made BMP headers.
 */
#include "resizer/core/BatchRunner.h"
#include "resizer/core/BitmapWriter.h"
#include "resizer/core/PictureDecoder.h"

#include "TestPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

namespace resizer {
namespace {

class PicturesOnDisk : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(PicturesOnDisk, BitmapIsUncompressed24BitAndReadsBackExactly)
{
    // Width 5 gives 15 bytes of pixels per row and one byte of padding.
    const QImage picture = test::patterned(5, 3);
    ASSERT_TRUE(BitmapWriter::writeTargetBitmap(picture, path("a.bmp")).ok());
    const QByteArray bytes = test::readBytes(path("a.bmp"));
    // 54 header bytes (14 file plus 40 info) and three rows, each 15 bytes rounded up to a
    // multiple of 4, which gives 16.
    ASSERT_EQ(bytes.size(), 54 + 16 * 3);
    const auto *h = reinterpret_cast<const uchar *>(bytes.constData());
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    // Offset 2 holds the total file size, offset 28 the bits per pixel, and offset 30 the
    // compression, where 0 means none.
    EXPECT_EQ(qFromLittleEndian<quint32>(h + 2), quint32(bytes.size()));
    EXPECT_EQ(qFromLittleEndian<quint16>(h + 28), 24);
    EXPECT_EQ(qFromLittleEndian<quint32>(h + 30), 0u);
    // 54 + 15 is the padding byte at the end of the first stored row.
    EXPECT_EQ(bytes.at(54 + 15), 0) << "row padding is zero";

    const QImage back(path("a.bmp"));
    ASSERT_EQ(back.size(), picture.size());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(back.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
    // Hidden is included so a leftover temporary file whose name starts with a dot would still
    // show up.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"a.bmp"})
        << "no temporary file left";
}

TEST_F(PicturesOnDisk, WritingReplacesAnExistingFile)
{
    // "old" is not a bitmap at all; the write must replace it rather than fail on it.
    test::writeBytes(path("a.bmp"), "old");
    ASSERT_TRUE(BitmapWriter::writeTargetBitmap(test::patterned(2, 2), path("a.bmp")).ok());
    EXPECT_EQ(QImage(path("a.bmp")).size(), QSize(2, 2));
}

TEST_F(PicturesOnDisk, ReadOnlyTargetIsLeftAloneWithReason)
{
    test::writeBytes(path("a.bmp"), "old");
    // The owner loses write permission, and the writer must refuse without changing permissions
    // back.
    ASSERT_TRUE(QFile::setPermissions(path("a.bmp"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const common::Outcome written = BitmapWriter::writeTargetBitmap(test::patterned(2, 2), path("a.bmp"));
    EXPECT_FALSE(written.ok());
    // The reason has to contain a fixed phrase, not just any failure text.
    EXPECT_TRUE(written.message().contains(QStringLiteral("只读"))) << written.message().toStdString();
    // The old contents and the missing write bit both show the file was neither rewritten nor
    // unlocked.
    EXPECT_EQ(test::readBytes(path("a.bmp")), QByteArray("old"));
    EXPECT_EQ(QFileInfo(path("a.bmp")).permissions() & QFileDevice::WriteOwner, 0);
}

TEST_F(PicturesOnDisk, WriteIntoMissingFolderFailsWithReason)
{
    const common::Outcome written
        = BitmapWriter::writeTargetBitmap(test::patterned(2, 2), path("missing/a.bmp"));
    EXPECT_FALSE(written.ok());
    // The message starts with a fixed prefix that quotes the target path.
    EXPECT_TRUE(written.message().startsWith(QStringLiteral("无法写入文件“%1”：").arg(path("missing/a.bmp"))))
        << written.message().toStdString();
    EXPECT_FALSE(QFile::exists(path("missing/a.bmp")));
}

TEST_F(PicturesOnDisk, FailedRenameLeavesTheTargetAndNoTemporaryFile)
{
    // A folder where the bitmap should go: the rename fails after the whole
    // picture was written to the temporary file.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("a.bmp/inner"));
    const common::Outcome written = BitmapWriter::writeTargetBitmap(test::patterned(2, 2), path("a.bmp"));
    EXPECT_FALSE(written.ok());
    EXPECT_FALSE(written.message().isEmpty());
    EXPECT_TRUE(QFileInfo(path("a.bmp/inner")).isDir());
    // Only the blocking folder remains, so the temporary file written before the rename was
    // removed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {"a.bmp"});
}

TEST_F(PicturesOnDisk, JpegDecodesLikeQtDoes)
{
    // 97 x 61 is not a multiple of the JPEG block size, so partial blocks at the right and bottom
    // edges are compared too.
    const QImage picture = test::patterned(97, 61);
    ASSERT_TRUE(picture.save(path("a.jpg"), "JPEG", 90));
    QImage ours;
    const common::Outcome decoded = PictureDecoder::decode(path("a.jpg"), ours);
    ASSERT_TRUE(decoded.ok()) << decoded.message().toStdString();
    const QImage qt = QImage(path("a.jpg")).convertToFormat(QImage::Format_BGR888);
    ASSERT_EQ(ours.size(), qt.size());
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x) {
            const QRgb a = ours.pixel(x, y), b = qt.pixel(x, y);
            // Each pixel may differ from Qt's result by a total of 3 across the three channels,
            // which allows small rounding differences between decoders.
            ASSERT_LE(
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)),
                3)
                << x << "," << y;
        }
}

TEST_F(PicturesOnDisk, BmpDecodesExactly)
{
    const QImage picture = test::patterned(7, 4);
    ASSERT_TRUE(picture.save(path("a.bmp"), "BMP"));
    QImage ours;
    ASSERT_TRUE(PictureDecoder::decode(path("a.bmp"), ours).ok());
    // The decoder's output is always 24-bit BGR, and a lossless BMP must then match the saved
    // picture exactly.
    ASSERT_EQ(ours.format(), QImage::Format_BGR888);
    EXPECT_EQ(ours, picture);
}

TEST_F(PicturesOnDisk, OutputTooBigToReadStillHasAReducedPreview)
{
    // 12000 x 12000 is what an 8000 x 8000 source gives at 150 %: beyond what
    // a conversion reads, but its preview must not need the whole picture.
    // The file is sparse: its pixels read as black without taking disk space.
    const QString file = path("big_150p.bmp");
    {
        // Takes the 54-byte header of a real 1 x 1 bitmap and patches the width at offset 18 and
        // the height at offset 22.
        QByteArray header = BitmapWriter::encode(test::patterned(1, 1)).left(54);
        auto *h = reinterpret_cast<uchar *>(header.data());
        qToLittleEndian<qint32>(12000, h + 18);
        qToLittleEndian<qint32>(12000, h + 22);
        test::writeBytes(file, header);
        QFile sparse(file);
        // A row is 12000 x 3 = 36000 bytes, already a multiple of 4, so the pixel data is exactly
        // 36000 x 12000 bytes.
        ASSERT_TRUE(sparse.resize(54 + qint64(36000) * 12000));
    }
    QImage whole;
    // A full decode of a picture this size must be refused.
    EXPECT_FALSE(PictureDecoder::decode(file, whole).ok());

    QImage preview;
    QSize fullSize;
    // The budget is a pixel count, 4096 x 4096; fullSize still reports the real size.
    const common::Outcome read = PictureDecoder::decodePreview(file, 4096LL * 4096, preview, fullSize);
    ASSERT_TRUE(read.ok()) << read.message().toStdString();
    EXPECT_EQ(fullSize, QSize(12000, 12000));
    EXPECT_LE(qint64(preview.width()) * preview.height(), 4096LL * 4096);
    // The preview must not shrink far below the budget: at least 2048 wide out of 12000.
    EXPECT_GE(preview.width(), 2048);
    // The sparse, unwritten bytes read as zero, so the pixels are black.
    EXPECT_EQ(preview.pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(PicturesOnDisk, ReducedPreviewSamplesThePicture)
{
    const QImage picture = test::patterned(300, 200);
    ASSERT_TRUE(picture.save(path("a.bmp"), "BMP"));
    ASSERT_TRUE(picture.save(path("a.jpg"), "JPEG", 95));
    QImage preview;
    QSize fullSize;
    // With a budget of 100 x 70 = 7000 pixels, a step of 3 gives 300 / 3 = 100 columns and 200 / 3
    // = 66.7, rounded up to 67 rows. Preview pixel (7, 5) therefore samples source pixel (21, 15).
    ASSERT_TRUE(PictureDecoder::decodePreview(path("a.bmp"), 100 * 70, preview, fullSize).ok());
    EXPECT_EQ(fullSize, QSize(300, 200));
    ASSERT_EQ(preview.size(), QSize(100, 67));
    EXPECT_EQ(preview.pixel(7, 5), picture.pixel(21, 15));

    ASSERT_TRUE(PictureDecoder::decodePreview(path("a.jpg"), 100 * 70, preview, fullSize).ok());
    EXPECT_EQ(fullSize, QSize(300, 200));
    // JPEG is lossy, so only the size bound is checked here.
    EXPECT_LE(preview.width() * preview.height(), 100 * 70);
}

QByteArray progressiveJpegBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(test::patterned(320, 240));
    return bytes;
}

QByteArray jpegBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    test::patterned(320, 240).save(&buffer, "JPEG", 90);
    return bytes;
}

// Builds a 54-byte header for an uncompressed 24-bit BMP of the given size: data at offset 54, a
// 40-byte info header, one plane. Only 64 pixel bytes follow, and the file-size field says 54 +
// 64, so any picture larger than about 21 pixels is cut short.
QByteArray bmpHeader(qint32 width, qint32 height)
{
    QByteArray h(54, '\0');
    auto *p = reinterpret_cast<uchar *>(h.data());
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian<quint32>(54 + 64, p + 2);
    qToLittleEndian<quint32>(54, p + 10);
    qToLittleEndian<quint32>(40, p + 14);
    qToLittleEndian<qint32>(width, p + 18);
    qToLittleEndian<qint32>(height, p + 22);
    qToLittleEndian<quint16>(1, p + 26);
    qToLittleEndian<quint16>(24, p + 28);
    return h + QByteArray(64, '\x7f');
}

QByteArray jpegWithSize(quint16 width, quint16 height)
{
    // Patch the frame header of a real JPEG so everything else stays valid.
    QByteArray bytes = jpegBytes();
    // Finds the first FF C0 frame marker. After the two-byte marker and two-byte length comes one
    // byte of precision, then the height at +5 and the width at +7, both big-endian.
    const qsizetype sof = bytes.indexOf("\xFF\xC0");
    auto *p = reinterpret_cast<uchar *>(bytes.data()) + sof;
    qToBigEndian<quint16>(height, p + 5);
    qToBigEndian<quint16>(width, p + 7);
    return bytes;
}

// name becomes the test name suffix; bytes builds the complete JPEG.
struct EndlessJpeg {
    const char *name;
    QByteArray (*bytes)();
};

class JpegMissingOnlyItsEndMarker : public PicturesOnDisk,
                                    public ::testing::WithParamInterface<EndlessJpeg> { };

// Cameras and cut-off downloads leave files whose last two bytes are
// missing; every scan is there, so the picture is whole.
TEST_P(JpegMissingOnlyItsEndMarker, IsReadLikeTheWholeFile)
{
    const QByteArray whole = GetParam().bytes();
    // Makes sure the file really ends in the end marker, so chopping two bytes removes exactly
    // that marker.
    ASSERT_TRUE(whole.endsWith("\xFF\xD9"));
    test::writeBytes(path("whole.jpg"), whole);
    test::writeBytes(path("noend.jpg"), whole.chopped(2));
    QImage expected, picture;
    ASSERT_TRUE(PictureDecoder::decode(path("whole.jpg"), expected).ok());
    const common::Outcome read = PictureDecoder::decode(path("noend.jpg"), picture);
    ASSERT_TRUE(read.ok()) << read.message().toStdString();
    EXPECT_EQ(picture, expected);

    // Reduced in a batch, where it is read row by row.
    const QString failure = test::runBatch({path("whole.jpg"), path("noend.jpg")}, 0.2f);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    const QByteArray converted = test::readBytes(path("whole_20p.bmp"));
    EXPECT_FALSE(converted.isEmpty());
    // Both targets must be byte-for-byte equal, not just both present.
    EXPECT_EQ(test::readBytes(path("noend_20p.bmp")), converted);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegMissingOnlyItsEndMarker,
    ::testing::Values(EndlessJpeg {"Baseline", jpegBytes}, EndlessJpeg {"Progressive", progressiveJpegBytes}),
    [](const auto &info) { return std::string(info.param.name); });

// A JPEG with an Exif block holding only the orientation tag, written in
// the given byte order.
QByteArray jpegWithOrientation(int orientation, bool bigEndian)
{
    // A TIFF header in the chosen byte order whose first directory starts right after the 8 header
    // bytes.
    QByteArray tiff = bigEndian ? QByteArray("MM\0*\0\0\0\x08", 8) : QByteArray("II*\0\x08\0\0\0", 8);
    auto put16 = [&](quint16 v) {
        char b[2];
        bigEndian ? qToBigEndian(v, b) : qToLittleEndian(v, b);
        tiff.append(b, 2);
    };
    auto put32 = [&](quint32 v) {
        char b[4];
        bigEndian ? qToBigEndian(v, b) : qToLittleEndian(v, b);
        tiff.append(b, 4);
    };
    put16(1); // entries
    // 0x0112 is the Exif orientation tag, stored as one SHORT. Its value fills the first two bytes
    // of the four-byte value field, and two zero bytes pad it.
    put16(0x0112);
    put16(3); // SHORT
    put32(1);
    put16(quint16(orientation));
    put16(0);
    put32(0); // no next directory
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1");
    // The big-endian segment length counts its own two bytes and the body, but not the FF E1
    // marker.
    segment.append(char((body.size() + 2) >> 8));
    segment.append(char((body.size() + 2) & 0xFF));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    test::patterned(48, 32).save(&buffer, "JPEG", 95);
    // The APP1 segment is inserted right after the two-byte start-of-image marker, ahead of
    // everything Qt wrote.
    return bytes.left(2) + segment + body + bytes.mid(2);
}

class OrientationTest : public PicturesOnDisk, public ::testing::WithParamInterface<int> { };

// Qt's own reader turns the picture by the tag as every viewer does; ours
// must give the same picture, and the preview's size the same shape.
TEST_P(OrientationTest, PictureIsTurnedAsViewersShowIt)
{
    // Each orientation is checked in both byte orders, since the tag must be read in the order the
    // header declares.
    for (const bool bigEndian : {false, true}) {
        test::writeBytes(path("p.jpg"), jpegWithOrientation(GetParam(), bigEndian));
        QImageReader qt(path("p.jpg"));
        qt.setAutoTransform(true);
        const QImage expected = qt.read().convertToFormat(QImage::Format_BGR888);
        QImage ours;
        ASSERT_TRUE(PictureDecoder::decode(path("p.jpg"), ours).ok());
        ASSERT_EQ(ours.size(), expected.size()) << "orientation " << GetParam();
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y), b = expected.pixel(x, y);
                ASSERT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                        + std::abs(qBlue(a) - qBlue(b)),
                    3)
                    << "orientation " << GetParam() << " at " << x << "," << y;
            }
        QImage preview;
        QSize fullSize;
        ASSERT_TRUE(PictureDecoder::decodePreview(path("p.jpg"), 1000, preview, fullSize).ok());
        EXPECT_EQ(fullSize, expected.size());
        // Orientations that swap width and height must give a preview with the swapped shape, even
        // under a budget of 1000 pixels.
        EXPECT_EQ(preview.width() > preview.height(), expected.width() > expected.height());
    }
}

// Range's end is exclusive, so the values are 1 through 8.
INSTANTIATE_TEST_SUITE_P(Tags, OrientationTest, ::testing::Range(1, 9));

struct BadInput {
    const char *name;
    const char *file;
    // A std::function so each case can build its bytes with its own lambda.
    std::function<QByteArray()> bytes;
};

// A reason the user can read: not empty, and no English words from a
// library or the system (format names aside).
void expectChineseReason(QString message)
{
    EXPECT_FALSE(message.isEmpty());
    // Format names are removed first, so "JPEG" or "OS/2" alone does not fail the check. After
    // that, any run of three Latin letters counts as English text.
    message.remove(QRegularExpression(QStringLiteral("JPEG|BMP|PNG|OS/2")));
    EXPECT_FALSE(message.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3,}"))))
        << message.toStdString();
}

class BadInputTest : public PicturesOnDisk, public ::testing::WithParamInterface<BadInput> { };

TEST_P(BadInputTest, IsRefusedWithReason)
{
    const BadInput &c = GetParam();
    test::writeBytes(path(QString::fromUtf8(c.file)), c.bytes());
    QImage picture;
    const common::Outcome decoded = PictureDecoder::decode(path(QString::fromUtf8(c.file)), picture);
    // A refused file must leave the output picture null, not half filled.
    EXPECT_TRUE(picture.isNull());
    EXPECT_FALSE(decoded.ok());
    expectChineseReason(decoded.message());
}

// Reduced in a batch, these files are read row by row on the decoding
// threads, the rows no target takes included: refused all the same, and
// nothing is written.
TEST_P(BadInputTest, IsRefusedInABatchAndNothingIsWritten)
{
    const BadInput &c = GetParam();
    test::writeBytes(path(QString::fromUtf8(c.file)), c.bytes());
    const QString failure = test::runBatch({path(QString::fromUtf8(c.file))}, 0.2f);
    expectChineseReason(failure);
    // Includes hidden files so a leftover temporary target would be caught too.
    EXPECT_TRUE(
        QDir(m_dir.path()).entryList({QStringLiteral("*_20p*")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(PicturesOnDisk, MissingFileIsRefusedInChinese)
{
    QImage picture;
    const common::Outcome decoded = PictureDecoder::decode(path("gone.jpg"), picture);
    EXPECT_FALSE(decoded.ok());
    expectChineseReason(decoded.message());
}

// The cases cut a JPEG in half, cut 40 bytes (into the last scan, unlike the two-byte end marker
// that is tolerated above), drop a progressive file's last scan from its final FF DA on, put an
// end marker in the middle of the data, or keep only the headers before the first scan. Others
// claim 65000 x 65000, are plain text or empty, or are BMP headers with too few pixels or a giant
// size.
INSTANTIATE_TEST_SUITE_P(Files, BadInputTest,
    ::testing::Values(
        BadInput {"TruncatedJpeg", "a.jpg", [] { return jpegBytes().left(jpegBytes().size() / 2); }},
        BadInput {"JpegCutShortBeforeItsEnd", "a.jpg", [] { return jpegBytes().chopped(40); }},
        BadInput {"ProgressiveJpegMissingItsLastScans", "a.jpg",
            [] {
                const QByteArray b = progressiveJpegBytes();
                return b.left(b.lastIndexOf("\xFF\xDA"));
            }},
        BadInput {"JpegWithMarkerInData", "a.jpg",
            [] {
                QByteArray b = jpegBytes();
                b.replace(b.size() / 2, 2, "\xFF\xD9");
                return b;
            }},
        BadInput {
            "HeaderOnlyJpeg", "a.jpg", [] { return jpegBytes().left(jpegBytes().indexOf("\xFF\xDA")); }},
        BadInput {"HugeJpeg", "a.jpg", [] { return jpegWithSize(65000, 65000); }},
        BadInput {"TextRenamedJpg", "a.jpg", [] { return QByteArray("not a picture at all\n"); }},
        BadInput {"EmptyFile", "a.jpg", [] { return QByteArray(); }},
        BadInput {"TruncatedBmp", "a.bmp", [] { return bmpHeader(100, 100); }},
        BadInput {"HugeBmp", "a.bmp", [] { return bmpHeader(100000, 100000); }},
        BadInput {"TwelveBitJpeg", "a.jpg",
            [] {
                QByteArray b = jpegBytes();
                b[b.indexOf("\xFF\xC0") + 4] = 12; // the frame's sample precision
                return b;
            }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace resizer
