#pragma once

#include <QString>
#include <QStringList>

namespace resizer {

// The entries of the scale box, in the order shown, and the one chosen at start.
QStringList scaleChoices();
constexpr int kDefaultScaleChoice = 5; // "20%"

// The scale box's text as a fraction: its leading number (digits with an
// optional decimal point) divided by 100. "20%" gives 0.2, "35" gives 0.35,
// text without a leading number gives 0.
float scaleFromText(const QString &text);

// Whether a batch may start: a scale above 0, at most 1.5 and not exactly 1
// (which would only copy), and at least one chosen file.
bool startAllowed(float scaleFactor, bool haveFiles);

} // namespace resizer
