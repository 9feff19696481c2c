#pragma once

#include "common/Outcome.h"
#include "resizer/core/ScaleByRows.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace resizer {

enum class OutputFormat { Bmp, Jpeg, Png };

// The file name extension written for a format, without the dot.
QString extensionFor(OutputFormat format);

// Writes a picture into a file one row at a time, from the top, so that a
// picture never needs to be in memory whole. The file is made beside the
// target under a temporary name and put in its place only by finish(): a
// failure never leaves half a file and never costs an existing one. A
// target its owner made read-only is left alone.
class RowWriter {
public:
    // `quality` (1 to 100) is used by JPEG only.
    static std::unique_ptr<RowWriter> create(OutputFormat format, int quality);
    virtual ~RowWriter() = default;

    // Refuses a size the format cannot hold before anything is written.
    virtual common::Outcome begin(const QString &path, QSize size) = 0;
    // The next row from the top: width x 3 bytes, blue, green, red.
    virtual common::Outcome writeRow(const uchar *row) = 0;
    virtual common::Outcome finish() = 0;
};

// Begins `writer` with `path` and writes every row of `picture`, which must
// be Format_BGR888, without finishing it. When `cancel` is given it is read
// after every row; once set the routine stops there with End::Cancelled. On
// End::Failed `reason` says why.
ScaleByRows::End writeRows(RowWriter &writer, const QImage &picture, const QString &path,
    const std::atomic<bool> *cancel, common::Outcome &reason);

// A whole picture, any format Qt holds, through a RowWriter.
common::Outcome writePicture(const QImage &picture, const QString &path, OutputFormat format, int quality);

} // namespace resizer
