/*
 * Exercises the GBK helpers in common/GbkText against known byte counts: text is encoded, its
 * length or specific bytes are checked, and it is decoded back to the original. Characters GBK
 * cannot hold take a four-byte form and the euro sign a single byte. gbkCharacterLength must
 * follow these same widths when it walks an encoded buffer. A separate parameterised suite checks
 * that toCrLf turns each lone LF, lone CR or CRLF into exactly one CRLF.
 */
#include "common/GbkText.h"

#include <gtest/gtest.h>

using namespace common;

TEST(GbkText, ChineseRoundTripsThroughGbkBytes)
{
    const QString text = QStringLiteral("网站创建向导 首页\r\n作者:张三");
    const QByteArray bytes = encodeGbk(text);
    // "网" is 0xCD 0xF8 in GBK.
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xCD);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xF8);
    EXPECT_EQ(decodeGbk(bytes), text);
}

TEST(GbkText, CharacterOutsideGbkUsesFourByteFormAndComesBack)
{
    const QString text = QStringLiteral("a😀b");
    const QByteArray bytes = encodeGbk(text);
    // One byte each for the two ASCII letters and four for the emoji, which fitsGbk rejects.
    EXPECT_EQ(bytes.size(), 1 + 4 + 1);
    EXPECT_EQ(decodeGbk(bytes), text);
    EXPECT_FALSE(fitsGbk(U'😀'));
    EXPECT_TRUE(fitsGbk(U'中'));
    EXPECT_TRUE(fitsGbk(U'A'));
}

TEST(GbkText, EuroSignIsTheSingleByte0x80OfCodePage936)
{
    const QString text = QStringLiteral("价格€5,中文€");
    const QByteArray bytes = encodeGbk(text);
    EXPECT_EQ(bytes.count('\x80'), 2);
    EXPECT_EQ(decodeGbk(bytes), text);
    // 0x80 as the second byte of a two-byte character is not a euro sign.
    const QByteArray twoByte("\x81\x80", 2);
    // The pair decodes as a single character, so 0x80 in second place is read as part of it and
    // not split off as its own character.
    EXPECT_EQ(decodeGbk(twoByte).size(), 1);
    EXPECT_NE(decodeGbk(twoByte), QStringLiteral("€"));
}

struct LineBreakCase {
    const char *name;
    const char *input;
    const char *expected;
};

class ToCrLf : public ::testing::TestWithParam<LineBreakCase> { };

TEST_P(ToCrLf, EveryBreakBecomesCrLf)
{
    EXPECT_EQ(toCrLf(QString::fromLatin1(GetParam().input)), QString::fromLatin1(GetParam().expected));
}

// In Mixed, "\n\r\n\r" reads as a lone LF, a CRLF and a trailing lone CR, so it becomes three
// CRLFs and not four; the CR of the pair is not treated again as a lone CR.
INSTANTIATE_TEST_SUITE_P(Breaks, ToCrLf,
    ::testing::Values(LineBreakCase {"LoneLf", "a\nb", "a\r\nb"},
        LineBreakCase {"CrLfKept", "a\r\nb", "a\r\nb"}, LineBreakCase {"LoneCr", "a\rb", "a\r\nb"},
        LineBreakCase {"Mixed", "\n\r\n\r", "\r\n\r\n\r\n"}, LineBreakCase {"NoBreak", "none", "none"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GbkText, CharacterLengthsFollowTheEncodedForm)
{
    const QByteArray bytes = encodeGbk(QStringLiteral("a中€😀"));
    // Offsets follow from this layout: 'a' at 0, '中' at 1 and 2, '€' at 3, and the emoji at 4 to
    // 7.
    ASSERT_EQ(bytes.size(), 1 + 2 + 1 + 4);
    EXPECT_EQ(gbkCharacterLength(bytes, 0), 1);
    EXPECT_EQ(gbkCharacterLength(bytes, 1), 2);
    EXPECT_EQ(gbkCharacterLength(bytes, 3), 1);
    EXPECT_EQ(gbkCharacterLength(bytes, 4), 4);
    // A cut-off character never reaches past the end.
    EXPECT_EQ(gbkCharacterLength(bytes.first(6), 4), 2);
}
