#include <gtest/gtest.h>

#include "launcher/core/SpokenTime.h"

namespace {

struct TimeCase {
    int hour;
    int minute;
    QList<int> clips;
};

class SpokenTime : public ::testing::TestWithParam<TimeCase> { };

TEST_P(SpokenTime, PlaysTheClipsInOrder)
{
    const TimeCase &c = GetParam();
    EXPECT_EQ(launcher::clipsForTime(c.hour, c.minute), c.clips);
}

INSTANTIATE_TEST_SUITE_P(Times, SpokenTime,
    ::testing::Values(TimeCase {15, 7, {118, 116, 110, 105, 117, 100, 107, 115}},
        TimeCase {20, 0, {118, 116, 111, 117}}, // tens without a unit, no minutes
        TimeCase {9, 0, {118, 116, 109, 117}}, TimeCase {0, 0, {118, 116, 100, 117}}, // hour zero says zero
        TimeCase {10, 10, {118, 116, 110, 117, 110, 115}},
        TimeCase {23, 59, {118, 116, 111, 103, 117, 114, 109, 115}},
        TimeCase {1, 1, {118, 116, 101, 117, 100, 101, 115}}));

TEST(SpokenTimeClips, EveryTimeOfDayUsesOnlyDeliveredClips)
{
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            for (int clip : launcher::clipsForTime(hour, minute)) {
                ASSERT_GE(clip, launcher::clips::kFirst) << hour << ":" << minute;
                ASSERT_LE(clip, launcher::clips::kLast) << hour << ":" << minute;
            }
        }
    }
}

} // namespace
