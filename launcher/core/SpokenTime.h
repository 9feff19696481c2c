#pragma once

#include <QList>

namespace launcher {

// The clips that speak a time of day, in playing order: the two opening
// phrases, the hour in words, the word after the hour, the minutes and, when
// there are minutes, the word after them. Clips 100..109 are the digits,
// 110..114 the tens 10..50.
namespace clips {
constexpr int kFirstDigit = 100;
constexpr int kFirstTen = 109; // 109 + tens digit
constexpr int kAfterMinutes = 115;
constexpr int kSecondOpening = 116;
constexpr int kAfterHour = 117;
constexpr int kFirstOpening = 118;
constexpr int kFirst = 100;
constexpr int kLast = 118;
} // namespace clips

QList<int> clipsForTime(int hour, int minute);

} // namespace launcher
