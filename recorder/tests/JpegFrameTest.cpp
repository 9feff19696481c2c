// Decoding JPEG frames for the preview (at a reduced scale) and for photos
// (whole): the size that comes out, the colours, and damaged frames.
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "recorder/core/JpegFrame.h"

using namespace recorder;

namespace {

const QColor kRed(220, 30, 30);
const QColor kBlue(30, 30, 220);
const QColor kGreen(30, 200, 30);

// A frame whose top half is red on the left and blue on the right and whose
// bottom half is green, as a camera would send it.
QByteArray jpegFrame(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    const int half = size.height() / 2;
    painter.fillRect(QRect(0, 0, size.width() / 2, half), kRed);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, half), kBlue);
    painter.fillRect(QRect(0, half, size.width(), size.height() - half), kGreen);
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
    QSize preview; // invalid: decoded whole
    int eighths; // the DCT scale decoded at
    QSize decoded;
};

class JpegFrameScale : public ::testing::TestWithParam<ScaleCase> { };

TEST_P(JpegFrameScale, ComesOutAtThePreviewsSizeFromAQuickScaleWithTheRightColours)
{
    const ScaleCase &c = GetParam();
    EXPECT_EQ(jpegEighthsCovering(c.frame, c.preview), c.eighths);
    const QImage image = decode(jpegFrame(c.frame), c.preview);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), c.decoded);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    const struct {
        QPoint at;
        QColor colour;
    } spots[] = {{QPoint(image.width() / 4, image.height() / 4), kRed},
        {QPoint(image.width() * 3 / 4, image.height() / 4), kBlue},
        {QPoint(image.width() / 2, image.height() * 3 / 4), kGreen}};
    for (const auto &spot : spots) {
        EXPECT_TRUE(near(image.pixel(spot.at), spot.colour))
            << spot.at.x() << "," << spot.at.y() << ": " << std::hex << image.pixel(spot.at);
    }
    // The fourth byte is opaque, as the screen's format needs.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255);
}

INSTANTIATE_TEST_SUITE_P(Sizes, JpegFrameScale,
    ::testing::Values(
        // The window's preview from the default camera mode: no quick
        // scale between half and whole, so whole, then picked down.
        ScaleCase {QSize(640, 480), QSize(425, 317), 8, QSize(425, 317)},
        // Exactly half: 4/8, nothing to pick.
        ScaleCase {QSize(640, 480), QSize(320, 240), 4, QSize(320, 240)},
        // A wide frame: its height decides the scale (4/8, 640x360); the
        // preview's own shape comes out.
        ScaleCase {QSize(1280, 720), QSize(320, 240), 4, QSize(320, 240)},
        // A quarter, then picked down.
        ScaleCase {QSize(1280, 960), QSize(300, 200), 2, QSize(300, 200)},
        // A preview larger than the frame: decoded whole, not enlarged.
        ScaleCase {QSize(320, 240), QSize(425, 317), 8, QSize(320, 240)},
        // A photo: whole.
        ScaleCase {QSize(640, 480), QSize(), 8, QSize(640, 480)},
        // Sides that don't divide by 8 round up, still covering.
        ScaleCase {QSize(636, 478), QSize(80, 60), 1, QSize(80, 60)}));

TEST(JpegFrame, DamagedFramesGiveNoPicture)
{
    const QByteArray whole = jpegFrame(QSize(64, 48));
    for (const QByteArray &damaged :
        {QByteArray(), QByteArray("not a picture at all"), whole.left(40), whole.mid(2)}) {
        EXPECT_TRUE(decode(damaged, QSize(32, 24)).isNull()) << damaged.size();
    }
}

} // namespace
