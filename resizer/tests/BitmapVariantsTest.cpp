/*
 * Builds tiny BMP files byte by byte, one per header form, bit depth, colour mask and run-length
 * packing, writes each to a temporary folder and decodes it with PictureDecoder::decode. A case
 * with expected colours must decode to exactly that size and those pixels, read top row first. A
 * case without them must be refused and leave the picture null. The damaged cases cover run-length
 * data that overruns or ends early, palette indices past the end, masks that are not one run of
 * bits and an unknown packing value.
 */
#include "resizer/core/PictureDecoder.h"

#include "TestPictures.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

namespace resizer {
namespace {

// Small bitmap files built byte by byte, one per layout, each with the
// colours it must decode to (top row first).
struct Bitmap {
    // 12 writes the old core header, with 16-bit size fields and three-byte palette entries; 40
    // and above write the longer header, padded with zeros up to this size.
    int infoSize = 40;
    qint32 width = 2;
    qint32 height = 2; // negative: top-down
    int bits = 24;
    quint32 compression = 0;
    QList<quint32> masks; // after or inside the header
    QList<QRgb> palette;
    QByteArray pixels; // exactly as stored
};

// BMP fields are little-endian whatever the host's byte order.
void put32(QByteArray &b, quint32 v)
{
    char bytes[4];
    qToLittleEndian<quint32>(v, bytes);
    b.append(bytes, 4);
}

void put16(QByteArray &b, quint16 v)
{
    char bytes[2];
    qToLittleEndian<quint16>(v, bytes);
    b.append(bytes, 2);
}

// Lays out the 14-byte file header ("BM", file size, a reserved zero word, pixel offset), then the
// info header, the palette and the pixels. With a 40-byte header and three palette entries, the
// pixels start at 14 + 40 + 12 = 66.
QByteArray build(const Bitmap &m)
{
    QByteArray info;
    put32(info, quint32(m.infoSize));
    if (m.infoSize == 12) {
        put16(info, quint16(m.width));
        put16(info, quint16(m.height));
        put16(info, 1);
        put16(info, quint16(m.bits));
    } else {
        put32(info, quint32(m.width));
        put32(info, quint32(m.height));
        put16(info, 1);
        put16(info, quint16(m.bits));
        put32(info, m.compression);
        // The image size field holds the pixel byte count as given, padding included.
        put32(info, quint32(m.pixels.size()));
        put32(info, 3780);
        put32(info, 3780);
        // The colours-used field is the palette's length; the colours-important field is zero.
        put32(info, quint32(m.palette.size()));
        put32(info, 0);
        // After a 40-byte header the masks follow it as separate words; with 108 bytes they fill
        // the header's own mask fields.
        for (quint32 mask : m.masks)
            put32(info, mask);
        // For 108 bytes and four masks, 40 + 16 = 56 bytes are written, so 52 zeros follow.
        info.append(QByteArray(m.infoSize > 40 ? m.infoSize - info.size() : 0, '\0'));
    }
    QByteArray palette;
    for (QRgb c : m.palette) {
        palette.append(char(qBlue(c)));
        palette.append(char(qGreen(c)));
        palette.append(char(qRed(c)));
        // Core-header palettes hold three bytes per colour, the others a fourth zero byte.
        if (m.infoSize != 12)
            palette.append('\0');
    }
    QByteArray file("BM");
    const quint32 offset = quint32(14 + info.size() + palette.size());
    put32(file, offset + quint32(m.pixels.size()));
    put32(file, 0);
    put32(file, offset);
    return file + info + palette + m.pixels;
}

// Each value is cut to a char, so 255 is stored as the byte 0xFF.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

QByteArray words32(std::initializer_list<quint32> values)
{
    QByteArray b;
    for (quint32 v : values)
        put32(b, v);
    return b;
}

QByteArray words16(std::initializer_list<quint16> values)
{
    QByteArray b;
    for (quint16 v : values)
        put16(b, v);
    return b;
}

// These are opaque ARGB values, as QImage::pixel returns them.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;

struct VariantCase {
    const char *name;
    Bitmap bitmap;
    QList<QRgb> expected; // row by row from the top; empty: must be refused
};

class BitmapVariantTest : public ::testing::TestWithParam<VariantCase> { };

TEST_P(BitmapVariantTest, DecodesExactlyOrIsRefused)
{
    const VariantCase &c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath("v.bmp");
    test::writeBytes(file, build(c.bitmap));
    QImage picture;
    const common::Outcome decoded = PictureDecoder::decode(file, picture);
    if (c.expected.isEmpty()) {
        EXPECT_FALSE(decoded.ok()) << "a damaged file must not pass for a picture";
        // A refused file must also leave the output empty, not half filled.
        EXPECT_TRUE(picture.isNull());
        return;
    }
    ASSERT_TRUE(decoded.ok()) << decoded.message().toStdString();
    const int width = c.bitmap.width;
    // The height comes from the expected count rather than the header, so a top-down case with a
    // negative height still gives two rows.
    ASSERT_EQ(picture.size(), QSize(width, int(c.expected.size()) / width));
    // The alpha-mask case expects fully opaque colours even where the stored alpha is 0x00 or
    // 0x80.
    for (int i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(picture.pixel(i % width, i / width), c.expected.at(i))
            << "pixel " << i % width << "," << i / width;
}

// Width stays 2, and each row's bytes come as given, padding to four bytes included: a 2-pixel
// 24-bit row is six bytes plus two.
Bitmap bitmap(int bits, quint32 compression, QByteArray pixels, QList<quint32> masks = {},
    QList<QRgb> palette = {}, int infoSize = 40, qint32 height = 2)
{
    Bitmap b;
    b.bits = bits;
    b.compression = compression;
    b.pixels = std::move(pixels);
    b.masks = std::move(masks);
    b.palette = std::move(palette);
    b.infoSize = infoSize;
    b.height = height;
    return b;
}

// 2 x 2 pictures; the file stores the bottom row first unless the height is negative.
INSTANTIATE_TEST_SUITE_P(Layouts, BitmapVariantTest,
    ::testing::Values(VariantCase {"ThirtyTwoBitsWithAlphaMask",
                          bitmap(32, 3, words32({0x80FF0000, 0x8000FF00, 0xFF0000FF, 0x00FFFFFF}),
                              {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, {}, 108),
                          {kBlue, kWhite, kRed, kGreen}},
        VariantCase {"TenTenTenTwo",
            bitmap(32, 3, words32({0x3FFFFFFF, 0x00000000, 0x3FF00000, 0x000FFC00}),
                {0x3FF00000, 0x000FFC00, 0x000003FF}),
            {kRed, kGreen, kWhite, kBlack}},
        VariantCase {"SixteenBitsFiveSixFive",
            bitmap(16, 3, words16({0xFFFF, 0xF800, 0x07E0, 0x001F}), {0xF800, 0x07E0, 0x001F}),
            {kGreen, kBlue, kWhite, kRed}},
        VariantCase {"SixteenBitsFiveFiveFiveByDefault",
            bitmap(16, 0, words16({0x7FFF, 0x7C00, 0x03E0, 0x001F})), {kGreen, kBlue, kWhite, kRed}},
        VariantCase {"ThirtyTwoBitsByDefault", bitmap(32, 0, words32({0x00FFFFFF, 0, 0xFF0000, 0xFF})),
            {kRed, kBlue, kWhite, kBlack}},
        VariantCase {"TopDown",
            bitmap(24, 0, bytes({255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0}), {}, {}, 40, -2),
            {kWhite, kBlack, kBlack, kGreen}},
        VariantCase {"OldOs2Header",
            bitmap(24, 0, bytes({0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}), {}, {}, 12),
            {kBlue, kWhite, kRed, kGreen}},
        VariantCase {"FourBitPalette",
            bitmap(4, 0, bytes({0x21, 0, 0, 0, 0x10, 0, 0, 0}), {}, {kBlack, kRed, kWhite}),
            {kRed, kBlack, kWhite, kRed}},
        VariantCase {"TwoBitPaletteFourWide",
            [] {
                // Bottom row indices 0 1 2 3, top row 3 2 1 0.
                Bitmap b = bitmap(2, 0, bytes({0x1B, 0, 0, 0, 0xE4, 0, 0, 0}), {}, {kBlack, kRed, kBlue, kWhite});
                // Two bits a pixel over four pixels fill one byte per row, padded to four: 0x1B is
                // 00 01 10 11, which gives indices 0 1 2 3.
                b.width = 4;
                return b;
            }(),
            {kWhite, kBlue, kRed, kBlack, kBlack, kRed, kBlue, kWhite}},
        VariantCase {"OneBitPalette",
            bitmap(1, 0, bytes({0x40, 0, 0, 0, 0x80, 0, 0, 0}), {}, {kBlack, kWhite}),
            {kWhite, kBlack, kBlack, kWhite}},
        VariantCase {"RunLengthEightBits",
            bitmap(8, 1, bytes({2, 1, 0, 0, 1, 2, 1, 0, 0, 1}), {}, {kBlack, kRed, kBlue}),
            {kBlue, kBlack, kRed, kRed}},
        VariantCase {"RunLengthFourBits",
            bitmap(4, 2, bytes({2, 0x12, 0, 0, 2, 0x22, 0, 1}), {}, {kBlack, kRed, kBlue}),
            {kBlue, kBlue, kRed, kBlue}},
        VariantCase {"RunLengthRunPastTheRow", bitmap(8, 1, bytes({3, 1, 0, 1}), {}, {kBlack, kRed}), {}},
        VariantCase {
            "RunLengthWithoutEndMark", bitmap(8, 1, bytes({2, 1, 0, 0, 2, 1}), {}, {kBlack, kRed}), {}},
        VariantCase {
            "RunLengthLiteralCutShort", bitmap(4, 2, bytes({0, 4, 0x12}), {}, {kBlack, kRed, kBlue}), {}},
        VariantCase {
            "RunLengthPastTheLastRow", bitmap(8, 1, bytes({0, 0, 0, 0, 2, 1, 0, 1}), {}, {kBlack, kRed}), {}},
        VariantCase {
            "IndexPastThePalette", bitmap(8, 0, bytes({0, 5, 0, 0, 0, 0, 0, 0}), {}, {kBlack, kRed}), {}},
        VariantCase {
            "MaskNotOneRun", bitmap(32, 3, words32({0, 0, 0, 0}), {0x00FF00FF, 0x0000FF00, 0xFF}), {}},
        VariantCase {"UnknownPacking", bitmap(24, 4, QByteArray(16, '\0')), {}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace resizer
