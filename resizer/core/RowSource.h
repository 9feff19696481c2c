#pragma once

#include "common/Outcome.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace resizer {

// A picture file read one row at a time from the top, so that only a few
// rows are in memory whatever the picture's size. JPEG files (other than
// CMYK ones) and unpacked bitmaps can be read this way.
class RowSource {
public:
    virtual ~RowSource() = default;

    // Reads the header only. Success with `source` left empty means the
    // file is of a kind that is read whole instead.
    static common::Outcome open(const QString &path, std::unique_ptr<RowSource> &source);

    // A picture already in memory (24-bit, upright), read the same way.
    static std::unique_ptr<RowSource> fromPicture(QImage picture);

    // The size as stored, and how it must be turned to be seen upright (1
    // to 8, as a JPEG's Exif block numbers it; 1 for bitmaps).
    QSize storedSize() const { return m_storedSize; }
    int orientation() const { return m_orientation; }
    // Whether reading it keeps data for the whole picture in memory (a JPEG
    // of several scans keeps all its coefficients), not just a few rows.
    bool holdsWholePicture() const { return m_holdsWholePicture; }

    // The next row: storedSize().width() pixels, blue, green, red.
    virtual common::Outcome readRow(uchar *row) = 0;
    // Passes over the next row; where the format allows, without decoding it.
    virtual common::Outcome skipRow();
    // Once no more rows are wanted (all or not): whatever the format still
    // checks.
    virtual common::Outcome finish() { return common::Outcome::success(); }

    // Makes finish() read the rows below the last one wanted as well, so
    // that a file cut short there is refused, as reading it whole refuses
    // it. Off by default: a picture made in bands reads the file once per
    // band and needs only the band's rows.
    void setCheckWholeFile(bool on) { m_checkWholeFile = on; }

protected:
    QSize m_storedSize;
    int m_orientation = 1;
    bool m_checkWholeFile = false;
    bool m_holdsWholePicture = false;

private:
    std::vector<uchar> m_scratch;
};

} // namespace resizer
