#pragma once

#include "common/Outcome.h"

#include <QString>

#include <atomic>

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
// the smaller of the source and the target) and are written once read.
class ScaleByRows {
public:
    enum class End { Drawn, Cancelled, Failed };

    // Scales `source` by `scaleFactor` into `writer`, which is begun with
    // `targetPath` but not finished: the caller decides whether the file is
    // put in place. `cancelRequested` is read after every row; when set the
    // routine stops there with End::Cancelled. On End::Failed `reason` says
    // why.
    static End run(RowSource &source, float scaleFactor, RowWriter &writer, const QString &targetPath,
        const std::atomic<bool> &cancelRequested, common::Outcome &reason);
};

} // namespace resizer
