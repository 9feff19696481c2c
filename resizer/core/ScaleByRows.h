#pragma once

#include "common/Outcome.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace resizer {

class RowSource;
class RowWriter;

// Nearest-neighbour scaling of a picture that is never in memory whole: the
// source is read row by row, only the source pixels that target pixels take
// are kept, and the target is written row by row. Every target pixel is
// the one ScalePicture gives for the upright picture.
//
// Upright or mirrored pictures are written as their rows are read, so
// memory stays at a few rows whatever the scale. Pictures that must be
// turned or flipped upside down keep the pixels the target takes (at most
// the smaller of the source and the target) and are written once read;
// where those pixels would take more than about 100 MB, the target is made
// in bands, the file being read again for each.
class ScaleByRows {
public:
    enum class End { Drawn, Cancelled, Failed };
    // Opens the same file again from its start, for another band; may be
    // empty (then everything is read in one pass).
    using Reopen = std::function<common::Outcome(std::unique_ptr<RowSource> &)>;

    // Scales `source` by `scaleFactor` into `writer`, which is begun with
    // `targetPath` but not finished: the caller decides whether the file is
    // put in place. `cancelRequested` is read after every row; when set the
    // routine stops there with End::Cancelled. On End::Failed `reason` says
    // why.
    // Bytes of kept pixels beyond which the target is made in bands.
    static constexpr size_t kKeptBudget = size_t(96) << 20;

    static End run(RowSource &source, const Reopen &reopen, float scaleFactor, RowWriter &writer,
        const QString &targetPath, const std::atomic<bool> &cancelRequested, common::Outcome &reason,
        size_t keptBudget = kKeptBudget);
};

} // namespace resizer
