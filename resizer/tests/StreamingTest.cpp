#include "resizer/core/BatchRunner.h"
#include "resizer/core/Orientation.h"
#include "resizer/core/PictureDecoder.h"
#include "resizer/core/RowSource.h"
#include "resizer/core/RowWriter.h"
#include "resizer/core/ScaleByRows.h"
#include "resizer/core/ScalePicture.h"

#include "TestPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include <jpeglib.h>

namespace resizer {
namespace {

// A picture in memory handed out row by row, stored as a camera would
// store it for the given orientation.
class PictureRows : public RowSource {
public:
    PictureRows(QImage stored, int orientation)
        : m_stored(std::move(stored))
    {
        m_storedSize = m_stored.size();
        m_orientation = orientation;
    }
    common::Outcome readRow(uchar *row) override
    {
        std::memcpy(row, m_stored.constScanLine(m_next++), size_t(m_stored.width()) * 3);
        ++m_rowsRead;
        return common::Outcome::success();
    }
    common::Outcome skipRow() override
    {
        ++m_next;
        return common::Outcome::success();
    }
    int rowsRead() const { return m_rowsRead; }

private:
    QImage m_stored;
    int m_next = 0;
    int m_rowsRead = 0;
};

// Collects what would go into a file.
class PictureSink : public RowWriter {
public:
    common::Outcome begin(const QString &, QSize size) override
    {
        m_picture = QImage(size, QImage::Format_BGR888);
        return common::Outcome::success();
    }
    common::Outcome writeRow(const uchar *row) override
    {
        std::memcpy(m_picture.scanLine(m_next++), row, size_t(m_picture.width()) * 3);
        return common::Outcome::success();
    }
    common::Outcome finish() override { return common::Outcome::success(); }
    const QImage &picture() const { return m_picture; }
    int rowsWritten() const { return m_next; }

private:
    QImage m_picture;
    int m_next = 0;
};

struct StreamCase {
    int orientation;
    float scale;
};

class ScaleByRowsTest : public ::testing::TestWithParam<StreamCase> { };

// Whatever way the picture is stored, row by row gives exactly what
// turning it upright and scaling it whole gives.
TEST_P(ScaleByRowsTest, GivesTheSamePixelsAsScalingTheUprightPicture)
{
    const QImage stored = test::patterned(37, 23);
    PictureRows rows(stored, GetParam().orientation);
    PictureSink sink;
    std::atomic<bool> cancel {false};
    common::Outcome reason = common::Outcome::success();
    ASSERT_EQ(ScaleByRows::run(rows, {}, GetParam().scale, sink, QString(), cancel, reason),
        ScaleByRows::End::Drawn)
        << reason.message().toStdString();

    QImage expected;
    ASSERT_TRUE(scalePicture(
        orientation::turned(stored, GetParam().orientation), GetParam().scale, expected, cancel));
    EXPECT_EQ(sink.picture(), expected);
    if (GetParam().scale < 1.0f) {
        EXPECT_LT(rows.rowsRead(), stored.height()) << "rows no target takes are passed over";
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, ScaleByRowsTest, ::testing::ValuesIn([] {
    std::vector<StreamCase> cases;
    for (int orientation = 1; orientation <= 8; ++orientation)
        for (float scale : {0.2f, 0.5f, 1.5f})
            cases.push_back({orientation, scale});
    return cases;
}()),
    [](const auto &info) {
        return "Orientation" + std::to_string(info.param.orientation) + "At"
            + std::to_string(int(info.param.scale * 100));
    });

// Turned pictures whose kept pixels pass the budget are made in bands, the
// file read once per band; the pixels stay the same.
TEST(ScaleByRows, TurnedPictureOverTheBudgetIsMadeInBandsOfRows)
{
    const QImage stored = test::patterned(41, 29);
    for (const int orientation : {3, 6, 8}) {
        PictureRows rows(stored, orientation);
        int reopened = 0;
        const ScaleByRows::Reopen reopen = [&](std::unique_ptr<RowSource> &again) {
            ++reopened;
            again = std::make_unique<PictureRows>(stored, orientation);
            return common::Outcome::success();
        };
        PictureSink sink;
        std::atomic<bool> cancel {false};
        common::Outcome reason = common::Outcome::success();
        ASSERT_EQ(ScaleByRows::run(rows, reopen, 1.5f, sink, QString(), cancel, reason, 41 * 3 * 4),
            ScaleByRows::End::Drawn)
            << reason.message().toStdString();
        QImage expected;
        ASSERT_TRUE(scalePicture(orientation::turned(stored, orientation), 1.5f, expected, cancel));
        EXPECT_EQ(sink.picture(), expected) << "orientation " << orientation;
        EXPECT_GE(reopened, 3) << "orientation " << orientation;
    }
}

// A bitmap can claim two billion pixels a row; enlarged, no format holds
// that side, and nothing is read or begun.
TEST(ScaleByRows, TargetSideNoFormatHoldsIsRefusedBeforeAnyRow)
{
    class WideRows : public RowSource {
    public:
        WideRows() { m_storedSize = QSize(2000000000, 1); }
        common::Outcome readRow(uchar *) override
        {
            ADD_FAILURE() << "no row should be read";
            return common::Outcome::success();
        }
    } rows;
    PictureSink sink;
    std::atomic<bool> cancel {false};
    common::Outcome reason = common::Outcome::success();
    EXPECT_EQ(ScaleByRows::run(rows, {}, 1.5f, sink, QString(), cancel, reason), ScaleByRows::End::Failed);
    EXPECT_TRUE(reason.message().contains(QStringLiteral("太大"))) << reason.message().toStdString();
    EXPECT_EQ(sink.rowsWritten(), 0);
    EXPECT_TRUE(sink.picture().isNull()) << "the writer is not begun";
}

TEST(ScaleByRows, CancelStopsAfterTheRowInProgress)
{
    PictureRows rows(test::patterned(20, 20), 1);
    PictureSink sink;
    std::atomic<bool> cancel {true};
    common::Outcome reason = common::Outcome::success();
    EXPECT_EQ(ScaleByRows::run(rows, {}, 0.5f, sink, QString(), cancel, reason), ScaleByRows::End::Cancelled);
    EXPECT_EQ(sink.rowsWritten(), 1);
}

class OutputFiles : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// A bitmap is stored bottom row first; rows arriving from the top go out in
// slices, several of them for this picture.
TEST_F(OutputFiles, BitmapWrittenByRowsMatchesTheWholeEncoding)
{
    const QImage picture = test::patterned(1501, 1003);
    ASSERT_TRUE(writePicture(picture, path("a.bmp"), OutputFormat::Bmp, 0).ok());
    QImage back(path("a.bmp"));
    EXPECT_EQ(back.convertToFormat(QImage::Format_BGR888), picture);
}

TEST_F(OutputFiles, PngReadsBackExactlyAndJpegClosely)
{
    const QImage picture = test::patterned(64, 40);
    ASSERT_TRUE(writePicture(picture, path("a.png"), OutputFormat::Png, 0).ok());
    EXPECT_EQ(QImage(path("a.png")).convertToFormat(QImage::Format_BGR888), picture);

    const QImage flat(QSize(64, 40), QImage::Format_BGR888);
    QImage grey = flat;
    grey.fill(QColor(120, 130, 140));
    ASSERT_TRUE(writePicture(grey, path("a.jpg"), OutputFormat::Jpeg, 95).ok());
    const QImage back(path("a.jpg"));
    ASSERT_EQ(back.size(), grey.size());
    const QRgb c = back.pixel(10, 10);
    EXPECT_NEAR(qRed(c), 120, 3);
    EXPECT_NEAR(qGreen(c), 130, 3);
    EXPECT_NEAR(qBlue(c), 140, 3);
}

struct LimitCase {
    const char *name;
    OutputFormat format;
    QSize size;
};

class FormatLimitTest : public OutputFiles, public ::testing::WithParamInterface<LimitCase> { };

// Beyond what the format can hold, nothing is written at all.
TEST_P(FormatLimitTest, IsRefusedBeforeAnythingIsWritten)
{
    const std::unique_ptr<RowWriter> writer = RowWriter::create(GetParam().format, 90);
    const common::Outcome begun = writer->begin(path("big"), GetParam().size);
    EXPECT_FALSE(begun.ok());
    EXPECT_TRUE(begun.message().contains(QStringLiteral("太大"))) << begun.message().toStdString();
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatLimitTest,
    ::testing::Values(LimitCase {"BitmapOverFourGigabytes", OutputFormat::Bmp, QSize(40000, 36000)},
        LimitCase {"JpegWiderThanItsField", OutputFormat::Jpeg, QSize(70000, 10)}),
    [](const auto &info) { return std::string(info.param.name); });

QByteArray jpegWithOrientation6()
{
    // An Exif block holding only the orientation tag (6: turn a quarter
    // clockwise), little-endian.
    const QByteArray tiff("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0", 26);
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1");
    segment.append(char((body.size() + 2) >> 8));
    segment.append(char((body.size() + 2) & 0xFF));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    test::patterned(90, 60).save(&buffer, "JPEG", 95);
    return bytes.left(2) + segment + body + bytes.mid(2);
}

QByteArray progressiveJpeg()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(test::patterned(80, 50));
    return bytes;
}

struct SourceCase {
    const char *name;
    const char *file;
    QByteArray (*bytes)();
};

class RowByRowConversionTest : public OutputFiles, public ::testing::WithParamInterface<SourceCase> { };

// Read row by row from the file (reduced ahead on a decoding thread, or
// on the run's own thread), a picture converts to the very file that
// decoding it whole and scaling it whole give.
TEST_P(RowByRowConversionTest, WritesTheSameFileAsTheWholeDecode)
{
    const QString source = path(QString::fromLatin1(GetParam().file));
    test::writeBytes(source, GetParam().bytes());
    QImage whole;
    ASSERT_TRUE(PictureDecoder::decode(source, whole).ok());
    for (const float scale : {0.3f, 1.5f}) {
        QImage scaled;
        std::atomic<bool> cancel {false};
        ASSERT_TRUE(scalePicture(whole, scale, scaled, cancel));
        ASSERT_TRUE(writePicture(scaled, path("expected.bmp"), OutputFormat::Bmp, 0).ok());
        const QByteArray expected = test::readBytes(path("expected.bmp"));
        // 500 pixels: the sources are larger, their 30 % targets not.
        for (const qint64 streamAbove : {BatchRunner::kStreamAbove, qint64(500), qint64(0)}) {
            const QString failure = test::runBatch({source}, scale, streamAbove);
            ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
            const QString target = QDir(m_dir.path())
                                       .entryList({QStringLiteral("*_%1p.bmp").arg(qRound(scale * 100))})
                                       .value(0);
            EXPECT_EQ(test::readBytes(path(target)), expected)
                << "at " << scale << ", rows ahead up to " << streamAbove;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, RowByRowConversionTest,
    ::testing::Values(SourceCase {"JpegTurnedByExif", "a.jpg", jpegWithOrientation6},
        SourceCase {"ProgressiveJpeg", "p.jpg", progressiveJpeg},
        SourceCase {"TopDownBitmap", "t.bmp",
            [] {
                // Written bottom-up by Qt, then made top-down by hand.
                QByteArray b;
                QBuffer buffer(&b);
                buffer.open(QIODevice::WriteOnly);
                const QImage picture = test::patterned(30, 20).mirrored(false, true);
                picture.save(&buffer, "BMP");
                qint32 height = -20;
                std::memcpy(b.data() + 22, &height, 4);
                return b;
            }},
        SourceCase {"PaletteBitmap", "f.bmp",
            [] {
                QByteArray b;
                QBuffer buffer(&b);
                buffer.open(QIODevice::WriteOnly);
                test::patterned(33, 21).convertToFormat(QImage::Format_Indexed8).save(&buffer, "BMP");
                return b;
            }}),
    [](const auto &info) { return std::string(info.param.name); });

// A JPEG of `picture` with the luma sampled `lumaH` x `lumaV` times as
// often as the colour, as cameras and editors store them.
QByteArray jpegSampled(const QImage &picture, int lumaH, int lumaV, bool grey, bool progressive)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (grey)
        jpeg_set_colorspace(&info, JCS_GRAYSCALE);
    info.comp_info[0].h_samp_factor = lumaH;
    info.comp_info[0].v_samp_factor = lumaV;
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row[1] = {const_cast<uchar *>(rgb.constScanLine(int(info.next_scanline)))};
        jpeg_write_scanlines(&info, row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

struct LayoutCase {
    const char *name;
    int lumaH;
    int lumaV;
    bool grey;
    bool progressive;
    int width;
};

class JpegLayoutTest : public OutputFiles, public ::testing::WithParamInterface<LayoutCase> { };

// Rows the target does not take are passed over without being converted
// where the library does that exactly, and read otherwise: in every layout
// of colour sampling a reduction gives what decoding whole and scaling
// whole give, at a scale that passes over single rows and at one that
// passes over whole groups of rows.
TEST_P(JpegLayoutTest, ReductionGivesTheWholeDecodesPixels)
{
    const LayoutCase &c = GetParam();
    test::writeBytes(
        path("s.jpg"), jpegSampled(test::patterned(c.width, 161), c.lumaH, c.lumaV, c.grey, c.progressive));
    QImage whole;
    ASSERT_TRUE(PictureDecoder::decode(path("s.jpg"), whole).ok());
    for (const float scale : {0.5f, 0.3f, 0.13f, 0.07f}) {
        QImage expected;
        std::atomic<bool> cancel {false};
        ASSERT_TRUE(scalePicture(whole, scale, expected, cancel));
        const QString failure = test::runBatch({path("s.jpg")}, scale);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        const QString target = QStringLiteral("s_%1p.bmp").arg(qRound(scale * 100));
        EXPECT_EQ(QImage(path(target)).convertToFormat(QImage::Format_BGR888), expected) << "at " << scale;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, JpegLayoutTest,
    ::testing::Values(LayoutCase {"Full", 1, 1, false, false, 67},
        LayoutCase {"HalfWidth", 2, 1, false, false, 67},
        LayoutCase {"HalfWidthAndHeight", 2, 2, false, false, 67},
        LayoutCase {"HalfHeight", 1, 2, false, false, 67},
        LayoutCase {"QuarterWidth", 4, 1, false, false, 67},
        LayoutCase {"QuarterWidthHalfHeight", 4, 2, false, false, 67},
        LayoutCase {"HalfWidthAndHeightFourPixelsWide", 2, 2, false, false, 4},
        LayoutCase {"Grey", 1, 1, true, false, 67},
        LayoutCase {"ProgressiveHalfWidthAndHeight", 2, 2, false, true, 67}),
    [](const auto &info) { return std::string(info.param.name); });

struct CutCase {
    const char *name;
    qsizetype bytesKept; // per thousand
    float scale;
    qint64 streamAbove;
};

class CutShortJpegTest : public OutputFiles, public ::testing::WithParamInterface<CutCase> { };

// Read row by row, on this thread or ahead on a decoding thread, a JPEG
// cut short is refused and nothing is written; even when the rows it lost
// lie below the last row the target takes (the last 16 rows of 150, at 5 %
// the target takes every 20th row), as reading it whole would refuse it.
TEST_P(CutShortJpegTest, IsRefusedAndNothingIsWritten)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    test::patterned(200, 150).save(&buffer, "JPEG", 90);
    test::writeBytes(path("cut.jpg"), bytes.left(bytes.size() * GetParam().bytesKept / 1000));
    const QString failure = test::runBatch({path("cut.jpg")}, GetParam().scale, GetParam().streamAbove);
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_TRUE(QDir(m_dir.path()).entryList({"*.bmp"}, QDir::Files | QDir::Hidden).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutShortJpegTest,
    ::testing::Values(CutCase {"InTheMiddleReadHere", 500, 0.5f, 0},
        CutCase {"InTheMiddleReadAhead", 500, 0.5f, BatchRunner::kStreamAbove},
        CutCase {"InRowsPassedOver", 500, 0.05f, BatchRunner::kStreamAbove},
        CutCase {"BelowTheLastRowTakenReadAhead", 990, 0.05f, BatchRunner::kStreamAbove}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace resizer
