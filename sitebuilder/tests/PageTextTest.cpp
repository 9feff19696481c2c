#include <QByteArray>

#include <gtest/gtest.h>

#include "common/GbkText.h"
#include "sitebuilder/core/PageText.h"

using namespace sitebuilder;

namespace {

// The table-driven decoder reads every text exactly as the code page
// converter does, whatever the bytes: the fast way for GBK, the converter
// for the rest. Given a line-break mark, it reads each mark as CR LF.
class DecodedLikeTheConverter : public ::testing::TestWithParam<const char *> { };

TEST_P(DecodedLikeTheConverter, ForTheseBytes)
{
    const QByteArray bytes(GetParam());
    EXPECT_EQ(decodeGbkText(bytes), common::decodeGbk(bytes)) << bytes.toHex(' ').constData();
    EXPECT_EQ(decodeGbkText(bytes, '\x01'), common::decodeGbk(bytes).replace(QChar(1), QLatin1String("\r\n")))
        << bytes.toHex(' ').constData();
}

INSTANTIATE_TEST_SUITE_P(Texts, DecodedLikeTheConverter,
    ::testing::Values("", "plain ASCII\r\n<p>", "\xC4\xE3\xBA\xC3 ok", // 你好
        "a\x80"
        "b", // the euro byte of code page 936
        "\x81\x30\x81\x30x", // a four-byte character
        "\x95\x32\x82\x36", // a four-byte character outside the Basic Multilingual Plane
        "ab\xC4", // a lead byte at the end
        "\xC4 x", "\xC4\x7F", "\xC4\xFF", "\xFF\xC4\xE3", // no trail byte after a lead byte
        "\xAA\xA1\xFE\xFE", // the user-defined areas
        "\x81\x40\xA1\xA1", "\x01", "a\x01\x01\xC4\xE3\x01", "\x01\xC4\xE3\x80\x01"));

TEST(DecodedLikeTheConverter, ForEveryTwoByteCharacterAmongOtherText)
{
    QByteArray bytes;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail != 0x7F)
                bytes.append(char(lead)).append(char(trail)).append(trail % 7 == 0 ? "<" : "");
        }
    }
    EXPECT_EQ(decodeGbkText(bytes), common::decodeGbk(bytes));
}

} // namespace
