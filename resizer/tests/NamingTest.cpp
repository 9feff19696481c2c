/*
 * Tests how a target path is formed from a source path and scale, how scale text is read, and when
 * a start is allowed. targetPathFor is checked with a table of paths and scales, and scaleFromText
 * and startAllowed are checked together, so each text is read and then judged against the range.
 * The last test pins the number of offered scale choices and which one is the default.
 */
#include "resizer/core/ScaleChoice.h"
#include "resizer/core/TargetName.h"

#include <gtest/gtest.h>

namespace resizer {
namespace {

struct NameCase {
    const char *source;
    float scale;
    const char *target;
};

class TargetNameTest : public ::testing::TestWithParam<NameCase> { };

TEST_P(TargetNameTest, ReplacesExtensionWithPercent)
{
    const NameCase c = GetParam();
    // Both sides go through fromUtf8 so the non-ASCII case compares as characters.
    EXPECT_EQ(targetPathFor(QString::fromUtf8(c.source), c.scale), QString::fromUtf8(c.target));
}

// The percent is the scale times 100, rounded: 0.35 gives 35 and 1.5 gives 150. Only the last dot
// of the file name starts an extension. A dot in a folder ("/p.d/x") or a leading dot (".x") is
// kept, and every target here ends in .bmp.
INSTANTIATE_TEST_SUITE_P(Names, TargetNameTest,
    ::testing::Values(NameCase {"/pics/a.jpg", 0.2f, "/pics/a_20p.bmp"},
        NameCase {"x.bmp", 1.5f, "x_150p.bmp"}, NameCase {"/p/相片 一.jpg", 0.35f, "/p/相片 一_35p.bmp"},
        // rounds to 0: no number at all
        NameCase {"/p/a.jpg", 0.003f, "/p/a_p.bmp"},
        // halves away from zero
        NameCase {"/p/a.jpg", 0.125f, "/p/a_13p.bmp"}, NameCase {"/p/a.jpg", 0.005f, "/p/a_1p.bmp"},
        NameCase {"/p/a.jpg", 0.124f, "/p/a_12p.bmp"},
        // the extension goes whatever its length; a name without one keeps all of itself
        NameCase {"/p/a.jpeg", 0.2f, "/p/a_20p.bmp"}, NameCase {"/p/A.JPG", 0.5f, "/p/A_50p.bmp"},
        NameCase {"/p/pics/ab", 0.2f, "/p/pics/ab_20p.bmp"}, NameCase {"x", 0.2f, "x_20p.bmp"},
        NameCase {"/p.d/x", 0.2f, "/p.d/x_20p.bmp"}, NameCase {"/p/.x", 0.2f, "/p/.x_20p.bmp"},
        NameCase {"/p/a.b.jpg", 0.2f, "/p/a.b_20p.bmp"}));

struct ScaleCase {
    const char *text;
    float scale;
    bool allowed;
};

class StartRuleTest : public ::testing::TestWithParam<ScaleCase> { };

TEST_P(StartRuleTest, ReadsLeadingNumberAndChecksRange)
{
    const ScaleCase c = GetParam();
    const float scale = scaleFromText(QString::fromUtf8(c.text));
    EXPECT_FLOAT_EQ(scale, c.scale);
    // Always passes true for "files chosen", so only the scale decides the result.
    EXPECT_EQ(startAllowed(scale, true), c.allowed);
}

// Scale text is read up to the first non-number: "12.5.7%" gives 12.5%, that is 0.125. 150% is
// allowed but 150.5% and 100% are not. Zero, empty, non-numeric and negative text all read as 0
// and are refused.
INSTANTIATE_TEST_SUITE_P(Rule, StartRuleTest,
    ::testing::Values(ScaleCase {"100%", 1.0f, false}, ScaleCase {"100", 1.0f, false},
        ScaleCase {"150%", 1.5f, true}, ScaleCase {"150.5%", 1.505f, false}, ScaleCase {"35", 0.35f, true},
        ScaleCase {"20%", 0.2f, true}, ScaleCase {"12.5.7%", 0.125f, true}, ScaleCase {"0%", 0.0f, false},
        ScaleCase {"abc", 0.0f, false}, ScaleCase {"", 0.0f, false}, ScaleCase {"-20%", 0.0f, false}));

TEST(StartRule, NeedsChosenFiles)
{
    // A scale that is otherwise valid is still refused when no files are chosen.
    EXPECT_FALSE(startAllowed(0.2f, false));
}

TEST(ScaleChoices, TwentyPercentIsTheDefault)
{
    EXPECT_EQ(scaleChoices().size(), 8);
    // kDefaultScaleChoice is an index into the eight choices.
    EXPECT_EQ(scaleChoices().at(kDefaultScaleChoice), QStringLiteral("20%"));
}

} // namespace
} // namespace resizer
