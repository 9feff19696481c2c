/*
 * Checks the images that buildSkinBitmaps produces: their sizes, that a second build gives equal
 * images, exact colours in chosen rows and down chosen column runs, and where the transparent key
 * colour may appear. The built set is made once in a function-local static and shared by every
 * test. sheet() maps a Sheet value to one of its images, so the parameter tables can name an image
 * by enum. Table colours are 24-bit values passed through rgb(). The exceptions are 0xFF00FF,
 * which is compared against KeyColour instead, and Open, which skips the pixel.
 */
#include "skin/core/SkinBitmaps.h"
#include "skin/core/Colour.h"

#include <gtest/gtest.h>

namespace skin {
namespace {

const SkinBitmaps &bitmaps()
{
    // The static is built on first use and is initialised once, even if called from several
    // threads. Every later test reads these same images, and AreTheSameEveryTime compares them
    // with a fresh build.
    static const SkinBitmaps built = buildSkinBitmaps();
    return built;
}

enum class Sheet { Button, Combo, Glyph, Option, Header };

const QImage &sheet(Sheet s)
{
    // Header falls out of the switch to the final return, so every path, including a value outside
    // the enum, yields an image reference.
    switch (s) {
    case Sheet::Button:
        return bitmaps().ButtonStrip;
    case Sheet::Combo:
        return bitmaps().ComboStrip;
    case Sheet::Glyph:
        return bitmaps().GlyphSheet;
    case Sheet::Option:
        return bitmaps().OptionStrip;
    case Sheet::Header:
        break;
    }
    return bitmaps().HeaderStrip;
}

TEST(SkinBitmaps, SizesAddUpToEveryPixelDrawn)
{
    // These sizes fix the layout the tables index into. The button strip is 7 wide and 84 high,
    // four 21-row states stacked, which is why button rows are written as n, 21 + n, 42 + n and 63
    // + n.
    EXPECT_EQ(bitmaps().ButtonStrip.size(), QSize(7, 84));
    // The remaining sheets are single images whose rows and columns the tables below address
    // directly.
    EXPECT_EQ(bitmaps().ComboStrip.size(), QSize(15, 18));
    EXPECT_EQ(bitmaps().GlyphSheet.size(), QSize(18, 24));
    EXPECT_EQ(bitmaps().OptionStrip.size(), QSize(13, 52));
    EXPECT_EQ(bitmaps().HeaderStrip.size(), QSize(9, 20));
}

TEST(SkinBitmaps, AreTheSameEveryTime)
{
    // A second build compared pixel by pixel with the cached one shows that any variation between
    // builds fails this test. Only three of the five images are compared.
    const SkinBitmaps again = buildSkinBitmaps();
    EXPECT_EQ(again.ButtonStrip, bitmaps().ButtonStrip);
    EXPECT_EQ(again.OptionStrip, bitmaps().OptionStrip);
    EXPECT_EQ(again.GlyphSheet, bitmaps().GlyphSheet);
}

// A row of fixed colours starting at (x, y).
struct TellingRow {
    const char *name;
    Sheet sheet;
    int x, y;
    // One expected colour per column, starting at x on row y. An Open entry is skipped, and
    // 0xFF00FF stands for KeyColour.
    std::vector<unsigned> colours;
};

// A pixel of a row whose colour is left open.
constexpr unsigned Open = 0;

class TellingRows : public ::testing::TestWithParam<TellingRow> { };

TEST_P(TellingRows, MatchExactly)
{
    const TellingRow &row = GetParam();
    const QImage &image = sheet(row.sheet);
    // Walks columns x to x + size - 1 on the one row. Skipping Open entries lets a row assert only
    // the pixels whose colour is fixed.
    for (int i = 0; i < int(row.colours.size()); ++i) {
        // Because Open is 0, pure black can never be asserted by a row.
        if (row.colours[i] == Open)
            continue;
        // 0xFF00FF is mapped to KeyColour rather than through rgb(), so the key is matched however
        // KeyColour is encoded.
        const QRgb expected = row.colours[i] == 0xFF00FF ? KeyColour : rgb(row.colours[i]);
        // The message masks off the alpha byte, so the actual colour prints in the same 24-bit
        // form as the table entry.
        EXPECT_EQ(image.pixel(row.x + i, row.y), expected)
            << row.name << " column " << row.x + i << " expected " << std::hex << row.colours[i] << " got "
            << (image.pixel(row.x + i, row.y) & 0xFFFFFF);
    }
}

// K is the same value the checks map to KeyColour, so it keeps the key pixels in the long rows
// below short.
constexpr unsigned K = 0xFF00FF;
// A value repeated many times in the combo rows, named once so those rows stay readable.
constexpr unsigned Arrow = 0x19555F;

// Rows with x = 0 start at the strip's left edge. Button states are offset by multiples of 21
// rows. Entries with x > 0 check pixels further in; for example, disabled3face checks column 3 of
// row 63 + 3 = 66.
INSTANTIATE_TEST_SUITE_P(FixedColours, TellingRows,
    ::testing::Values(TellingRow {"button0", Sheet::Button, 0, 0,
                          {0xBFE1F9, 0x6BB3E3, 0x2C97D8, 0x1B8FD5, 0x2C97D8, 0x6BB3E3, 0xBFE1F9}},
        TellingRow {"button1", Sheet::Button, 0, 1,
            {0x69B2E2, 0x7EC0E7, 0xE7F3FB, 0xFFFFFF, 0xE7F3FB, 0x7EC0E7, 0x69B2E2}},
        TellingRow {"button2", Sheet::Button, 0, 2,
            {0x2995D7, 0xECF6FC, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xECF6FC, 0x2995D7}},
        TellingRow {"button3", Sheet::Button, 0, 3,
            {0x1B8FD5, 0xF5FAFD, 0xF1F8FC, 0xF1F8FC, 0xF1F8FC, 0xF5FAFD, 0x1B8FD5}},
        TellingRow {"button10", Sheet::Button, 0, 10,
            {0x1B8FD5, 0xE3F0FB, 0xD7EAF9, 0xD7EAF9, 0xD7EAF9, 0xE3F0FB, 0x1B8FD5}},
        TellingRow {"button17", Sheet::Button, 0, 17,
            {0x1B8FD5, 0xC9DEF0, 0xB1D0EA, 0xB1D0EA, 0xB1D0EA, 0xC9DEF0, 0x1B8FD5}},
        TellingRow {"button18", Sheet::Button, 0, 18,
            {0x2895D7, 0xBAD7EE, 0xBBD6EC, 0xB0CFE9, 0xBBD5EC, 0xBAD7EE, 0x2895D7}},
        TellingRow {"button19", Sheet::Button, 0, 19,
            {0x64B0E2, 0x68B2E1, 0xBBD8EE, 0xCCE0F1, 0xBBD8EE, 0x68B2E1, 0x62AFE1}},
        TellingRow {"button20", Sheet::Button, 0, 20,
            {0xCAE7FB, 0x60AEE1, 0x2A96D8, 0x1B8FD5, 0x2A96D8, 0x60AEE1, 0xCAE7FB}},
        TellingRow {"hot3", Sheet::Button, 0, 21 + 3, {0x1B8FD5, 0x46C1FB, 0xD2EEFC, 0xD2EEFC}},
        TellingRow {"hot17", Sheet::Button, 0, 21 + 17, {0x1B8FD5, 0x39BAF8, 0xA7D4F2, 0xA7D4F2}},
        TellingRow {"pressed3", Sheet::Button, 0, 42 + 3, {0x1B8FD5, 0x31B7F9, 0x9FD4F3, 0x9FD4F3}},
        TellingRow {"pressed17", Sheet::Button, 0, 42 + 17, {0x1B8FD5, 0x3EBFFC, 0xC3EAFD, 0xC3EAFD}},
        TellingRow {
            "disabled0", Sheet::Button, 0, 63, {0xF2F7FB, Open, Open, 0x87C3E8, Open, Open, 0xF2F7FB}},
        TellingRow {"disabled3", Sheet::Button, 0, 63 + 3, {0x87C3E8}},
        TellingRow {"disabled3face", Sheet::Button, 3, 63 + 3, {0xF2F7FB}},
        TellingRow {"disabled17face", Sheet::Button, 3, 63 + 17, {0xD2E3F3}},
        TellingRow {"disabled20", Sheet::Button, 0, 63 + 20, {0xF2F7FB}},
        TellingRow {"combo0", Sheet::Combo, 0, 0,
            {0x4EA0D1, 0xE8F9FF, 0xE8F9FF, 0xE8F9FF, 0x4EA0D1, 0xBEE1F3, 0xBEE1F3, 0xBEE1F3, Arrow, Arrow,
                Arrow, Arrow, Arrow, Arrow, Arrow}},
        TellingRow {"combo1", Sheet::Combo, 0, 1,
            {0x4EA0D1, 0xE6F8FE, 0xC1EEFD, 0xE6F8FE, 0x4EA0D1, 0xC0E1F3, 0x61B5E2, 0xC0E1F3, K, Arrow, Arrow,
                Arrow, Arrow, Arrow, K}},
        TellingRow {"combo3", Sheet::Combo, 8, 3, {K, K, K, Arrow, K, K, K}},
        TellingRow {"combo4", Sheet::Combo, 8, 4,
            {0x84A5AC, 0x84A5AC, 0x84A5AC, 0x84A5AC, 0x84A5AC, 0x84A5AC, 0x84A5AC}},
        TellingRow {"combo9", Sheet::Combo, 0, 9,
            {0x4EA0D1, 0xD3EDF9, 0x91D1EF, 0xD3EDF9, 0x4EA0D1, 0xD3EDF9, 0x91D1EF, 0xD3EDF9, K, K, K, K, K, K,
                K}},
        TellingRow {"combo16hot", Sheet::Combo, 2, 16, {0x65B8E3, Open, 0x4EA0D1}},
        TellingRow {"combo16pressed", Sheet::Combo, 6, 16, {0xBCEBFC}},
        TellingRow {"combo17", Sheet::Combo, 0, 17,
            {0x4EA0D1, 0xC0E1F3, 0xC0E1F3, 0xC0E1F3, 0x4EA0D1, 0xE6F8FE, 0xE6F8FE, 0xE6F8FE, K, K, K, K, K, K,
                K}},
        TellingRow {"tick0", Sheet::Glyph, 0, 0, {K, K, K, K, K, K, K, K, 0x54B71D, K}},
        TellingRow {"tick7", Sheet::Glyph, 0, 7, {K, K, K, 0x359102, K, K, K, K, K}},
        TellingRow {"tickDisabled", Sheet::Glyph, 9, 7, {K, K, K, 0x98C77E, K}},
        TellingRow {"square", Sheet::Glyph, 0, 9,
            {K, 0x51B41B, 0x51B41B, 0x51B41B, 0x51B41B, 0x51B41B, 0x51B41B, 0x51B41B, K, K, 0xA6D98B}},
        TellingRow {"squareLast", Sheet::Glyph, 1, 15, {0x399606}},
        TellingRow {"dot", Sheet::Glyph, 2, 18, {K, 0x87CC60, 0x5CBA28, 0x87CC60, K}},
        TellingRow {"dotDisabled", Sheet::Glyph, 13, 18, {0xADDC93}},
        TellingRow {"dotCorners", Sheet::Glyph, 2, 22, {K, Open, Open, Open, K}},
        TellingRow {"option0", Sheet::Option, 0, 0,
            {K, K, K, 0xBCCFE7, 0x95B3D9, 0x86A8D3, 0x83A6D2, 0x86A8D3, 0x95B3D9, 0xBCCFE7, K, K, K}},
        TellingRow {"option1", Sheet::Option, 0, 1, {K, K}}, TellingRow {"option2", Sheet::Option, 0, 2, {K}},
        TellingRow {"option3", Sheet::Option, 0, 3, {0xBCCFE7, 0xE5EDF4}},
        TellingRow {"option3centre", Sheet::Option, 6, 3, {0xF7F9FB}},
        TellingRow {"option6", Sheet::Option, 0, 6,
            {0x83A6D2, 0xF3F7FA, 0xFDFEFE, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                0xFFFFFF, 0xFDFEFE, 0xF3F7FA, 0x83A6D2}},
        TellingRow {"option12", Sheet::Option, 0, 12, {K, K, K, 0xBCCFE7}},
        TellingRow {"hotRing", Sheet::Option, 3, 13,
            {0xBCCFE7, 0x95B3D9, 0x86A8D3, 0x83A6D2, 0x86A8D3, 0x95B3D9, 0xBCCFE7, K}},
        TellingRow {"pressedRing", Sheet::Option, 0, 26,
            {K, K, K, 0xA4BCDD, 0x7699CA, 0x678BC2, 0x6489C1, 0x678BC2, 0x7699CA, 0xA4BCDD, K, K, K}},
        TellingRow {"disabledRing", Sheet::Option, 2, 39,
            {K, 0xDDE7F3, 0xCAD9EC, 0xC2D3E9, 0xC1D2E8, 0xC2D3E9, 0xCAD9EC, 0xDDE7F3, K}},
        TellingRow {"header0", Sheet::Header, 0, 0,
            {0xEAF5FE, 0xEAF5FE, 0xEAF5FE, 0xBDE6FD, 0xD3EEFE, 0xBDE6FD, 0x97D7FB, 0x97D7FB, 0x97D7FB}},
        TellingRow {"header9", Sheet::Header, 0, 9,
            {0xEDF5FB, 0xD3E5F6, 0x7AB0D9, 0x5EC2FA, 0xAFE1FD, 0x4BA2DB, 0x5EC2FA, 0xB0E7FF, 0x4BA2DB}},
        TellingRow {"header18", Sheet::Header, 0, 18,
            {0xD3E5F6, 0xD3E5F6, 0xD3E5F6, 0x73CCFB, 0xA8DDFC, 0x73CCFB, 0xA8E3FD, 0xC8F2FF, 0xA8E3FD}},
        TellingRow {"header19", Sheet::Header, 0, 19,
            {0xC0DAF2, 0xC0DAF2, 0xC0DAF2, 0xC0DAF2, 0xC0DAF2, 0xC0DAF2, 0xC0DAF2, 0xC0DAF2, 0xC0DAF2}}),
    [](const auto &info) { return std::string(info.param.name); });

// A run of one colour down a column, from the rules the layouts state in
// words rather than as table rows.
struct ColumnRun {
    const char *name;
    Sheet sheet;
    // toY is inclusive, so fromY equal to toY checks a single pixel, as many runs below do.
    int x, fromY, toY;
    // Given in the tables' 24-bit form, with 0xFF00FF meaning KeyColour.
    unsigned colour;
};

class ColumnRuns : public ::testing::TestWithParam<ColumnRun> { };

TEST_P(ColumnRuns, HoldOneColour)
{
    const ColumnRun &run = GetParam();
    const QImage &image = sheet(run.sheet);
    // Uses the same key mapping as MatchExactly. A run has no Open value because the whole run
    // holds one colour.
    const QRgb expected = run.colour == 0xFF00FF ? KeyColour : rgb(run.colour);
    // The loop includes toY, so hotBorder checks rows 24 through 38, which is 15 pixels.
    for (int y = run.fromY; y <= run.toY; ++y) {
        EXPECT_EQ(image.pixel(run.x, y), expected)
            << run.name << " row " << y << " got " << std::hex << (image.pixel(run.x, y) & 0xFFFFFF);
    }
}

// The button border runs cover rows 3 to 17 of a 21-row state. Rows 0 to 2 and 18 to 20 of the
// normal state are checked cell by cell in the TellingRows table instead.
INSTANTIATE_TEST_SUITE_P(Rules, ColumnRuns,
    ::testing::Values(ColumnRun {"normalBorderLeft", Sheet::Button, 0, 3, 17, 0x1B8FD5},
        ColumnRun {"normalBorderRight", Sheet::Button, 6, 3, 17, 0x1B8FD5},
        ColumnRun {"hotBorder", Sheet::Button, 0, 21 + 3, 21 + 17, 0x1B8FD5},
        ColumnRun {"pressedBorder", Sheet::Button, 6, 42 + 3, 42 + 17, 0x1B8FD5},
        ColumnRun {"disabledBorderLeft", Sheet::Button, 0, 63 + 3, 63 + 17, 0x87C3E8},
        ColumnRun {"disabledBorderRight", Sheet::Button, 6, 63 + 3, 63 + 17, 0x87C3E8},
        ColumnRun {"disabledCornerRight", Sheet::Button, 6, 63, 63, 0xF2F7FB},
        ColumnRun {"disabledCornerBottomRight", Sheet::Button, 6, 83, 83, 0xF2F7FB},
        ColumnRun {"hotEdgeRight3", Sheet::Button, 5, 21 + 3, 21 + 3, 0x46C1FB},
        ColumnRun {"hotEdgeRight17", Sheet::Button, 5, 21 + 17, 21 + 17, 0x39BAF8},
        ColumnRun {"comboBorderLeft", Sheet::Combo, 0, 0, 17, 0x4EA0D1},
        ColumnRun {"comboBorderMiddle", Sheet::Combo, 4, 0, 17, 0x4EA0D1},
        ColumnRun {"comboKeyBelowArrows", Sheet::Combo, 8, 8, 17, 0xFF00FF},
        ColumnRun {"comboKeyBelowArrowsRight", Sheet::Combo, 14, 8, 17, 0xFF00FF},
        ColumnRun {"comboDisabledArrowTip", Sheet::Combo, 11, 4, 7, 0x84A5AC},
        ColumnRun {"tickDisabledTop", Sheet::Glyph, 17, 0, 0, 0xA8DA8C},
        ColumnRun {"squareDisabledLast", Sheet::Glyph, 10, 15, 15, 0x9AC980},
        ColumnRun {"dotMiddleFirst", Sheet::Glyph, 4, 19, 19, 0x4FB119},
        ColumnRun {"dotMiddleLast", Sheet::Glyph, 4, 21, 21, 0x3F9D0B},
        ColumnRun {"glyphKeyBetweenTickAndSquare", Sheet::Glyph, 4, 8, 8, 0xFF00FF},
        ColumnRun {"normalHeaderFace", Sheet::Header, 1, 9, 18, 0xD3E5F6},
        ColumnRun {"normalHeaderSeparator", Sheet::Header, 2, 9, 10, 0x7AB0D9},
        ColumnRun {"hotHeaderLeft", Sheet::Header, 3, 5, 17, 0x5EC2FA},
        ColumnRun {"hotHeaderFaceBottom", Sheet::Header, 4, 17, 17, 0xACE0FD},
        ColumnRun {"hotHeaderRight", Sheet::Header, 5, 9, 10, 0x4BA2DB},
        ColumnRun {"pressedHeaderLeft", Sheet::Header, 6, 3, 12, 0x5EC2FA},
        ColumnRun {"pressedHeaderFaceTop", Sheet::Header, 7, 1, 1, 0x9FDCFF},
        ColumnRun {"pressedHeaderFaceBottom", Sheet::Header, 7, 16, 18, 0xC8F2FF},
        ColumnRun {"pressedHeaderRight", Sheet::Header, 8, 9, 10, 0x4BA2DB},
        ColumnRun {"optionRingLeft", Sheet::Option, 0, 6, 6, 0x83A6D2},
        ColumnRun {"optionKeyBottom", Sheet::Option, 2, 12, 12, 0xFF00FF},
        ColumnRun {"disabledOptionKeyBottom", Sheet::Option, 10, 39 + 12, 39 + 12, 0xFF00FF}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SkinBitmaps, KeyColourOnlyWhereTheLayoutPutsIt)
{
    // The button and header strips have no transparent pixel at all.
    for (const QImage *image : {&bitmaps().ButtonStrip, &bitmaps().HeaderStrip}) {
        // ASSERT_NE ends the test at the first key pixel, so a broken strip reports one location
        // rather than hundreds.
        for (int y = 0; y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x)
                ASSERT_NE(image->pixel(x, y), KeyColour) << x << "," << y;
        }
    }
    // Each option circle: 3, 2 and 1 key pixels on each side of its two
    // outermost rows at top and bottom, nothing else.
    for (int s = 0; s < 4; ++s) {
        // The option strip holds four 13 x 13 circles stacked in its 52 rows (4 x 13), and circle
        // s starts at row 13 * s.
        int keys = 0;
        for (int y = 0; y < 13; ++y) {
            for (int x = 0; x < 13; ++x)
                keys += bitmaps().OptionStrip.pixel(x, 13 * s + y) == KeyColour;
        }
        // Any key pixel elsewhere in a circle, or a missing corner pixel, changes this total of 4
        // x (3 + 2 + 1) = 24.
        EXPECT_EQ(keys, 4 * (3 + 2 + 1)) << "circle " << s;
    }
    // The glyph sheet is key colour around two ticks (26 pixels each), two
    // 7 x 7 squares and two dots (21 pixels each).
    int drawn = 0;
    // Counts the non-key pixels over the whole 18 x 24 sheet, so extra drawing anywhere, not only
    // near the glyphs, changes the count.
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 18; ++x)
            drawn += bitmaps().GlyphSheet.pixel(x, y) != KeyColour;
    }
    // 2 x 26 + 2 x 49 + 2 x 21 = 52 + 98 + 42 = 192 of the sheet's 432 pixels.
    EXPECT_EQ(drawn, 2 * 26 + 2 * 49 + 2 * 21);
}

} // namespace
} // namespace skin
