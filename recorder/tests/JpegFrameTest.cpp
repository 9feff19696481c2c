// Decoding JPEG frames for the preview (at a reduced scale) and for photos
// (whole): the size that comes out, the colours, and damaged frames.
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "recorder/core/JpegFrame.h"

using namespace recorder;

namespace {

// A frame whose left half is red and right half blue, as a camera would
// send it.
QByteArray jpegFrame(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(220, 30, 30));
    painter.fillRect(
        QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), QColor(30, 30, 220));
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "JPG", 90));
    return data;
}

QImage decode(const QByteArray &data, QSize atLeast = QSize())
{
    return decodeJpegFrame(
        reinterpret_cast<const uchar *>(data.constData()), std::size_t(data.size()), atLeast);
}

bool near(QRgb pixel, QColor expected)
{
    return qAbs(qRed(pixel) - expected.red()) < 24 && qAbs(qGreen(pixel) - expected.green()) < 24
        && qAbs(qBlue(pixel) - expected.blue()) < 24;
}

struct ScaleCase {
    QSize frame;
    QSize atLeast; // invalid: decoded whole
    QSize decoded;
};

class JpegFrameScale : public ::testing::TestWithParam<ScaleCase> { };

TEST_P(JpegFrameScale, ComesOutAtTheSmallestScaleCoveringThePreviewWithTheRightColours)
{
    const ScaleCase &c = GetParam();
    const QImage image = decode(jpegFrame(c.frame), c.atLeast);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), c.decoded);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    const int y = image.height() / 2;
    EXPECT_TRUE(near(image.pixel(image.width() / 4, y), QColor(220, 30, 30)))
        << std::hex << image.pixel(image.width() / 4, y);
    EXPECT_TRUE(near(image.pixel(image.width() * 3 / 4, y), QColor(30, 30, 220)))
        << std::hex << image.pixel(image.width() * 3 / 4, y);
    // The fourth byte is opaque, as the screen's format needs.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255);
}

INSTANTIATE_TEST_SUITE_P(Sizes, JpegFrameScale,
    ::testing::Values(
        // The window's preview from the default camera mode: no quick
        // scale between half and whole, so whole.
        ScaleCase {QSize(640, 480), QSize(423, 315), QSize(640, 480)},
        // Exactly half: 4/8.
        ScaleCase {QSize(640, 480), QSize(320, 240), QSize(320, 240)},
        // A wide frame: its height decides (4/8).
        ScaleCase {QSize(1280, 720), QSize(320, 240), QSize(640, 360)},
        // A quarter.
        ScaleCase {QSize(1280, 960), QSize(300, 200), QSize(320, 240)},
        // A preview larger than the frame: decoded whole, not enlarged.
        ScaleCase {QSize(320, 240), QSize(423, 315), QSize(320, 240)},
        // A photo: whole.
        ScaleCase {QSize(640, 480), QSize(), QSize(640, 480)},
        // Sides that don't divide by 8 round up, still covering.
        ScaleCase {QSize(636, 478), QSize(80, 60), QSize(80, 60)}));

TEST(JpegFrame, DamagedFramesGiveNoPicture)
{
    const QByteArray whole = jpegFrame(QSize(64, 48));
    for (const QByteArray &damaged :
        {QByteArray(), QByteArray("not a picture at all"), whole.left(40), whole.mid(2)}) {
        EXPECT_TRUE(decode(damaged, QSize(32, 24)).isNull()) << damaged.size();
    }
}

} // namespace
