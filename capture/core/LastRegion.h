#pragma once

#include "common/Outcome.h"

#include <QRect>
#include <QString>

#include <optional>

namespace capture {

// The last interactive selection, kept in the user's state folder
// ($XDG_STATE_HOME, else ~/.local/state) as "WxH+X+Y" for --last-region.
QString lastRegionFile();
common::Outcome saveLastRegion(const QRect &region);
// Nothing when no selection was kept yet or the file does not read as one.
std::optional<QRect> loadLastRegion();

} // namespace capture
