/*
 * Opens a picture file for row-by-row reading by checking its first bytes and handing JPEG or
 * bitmap files to their readers. It also wraps a picture already in memory as a row source.
 * Success with an empty source tells the caller to read the file whole instead.
 */
#include "resizer/core/RowSource.h"

#include "resizer/core/BmpReader.h"
#include "resizer/core/JpegReader.h"

#include "common/FileNames.h"

#include <QFile>

#include <cstring>

namespace resizer {

common::Outcome RowSource::skipRow()
{
    // The default skip decodes into a scratch row of 3 bytes a pixel. The scratch row is kept as a
    // member, so repeated skips reuse it.
    m_scratch.resize(size_t(m_storedSize.width()) * 3);
    return readRow(m_scratch.data());
}

namespace {

class PictureRowSource : public RowSource {
public:
    explicit PictureRowSource(QImage picture)
        : m_picture(picture.format() == QImage::Format_BGR888
                ? std::move(picture)
                : picture.convertToFormat(QImage::Format_BGR888))
    {
        m_storedSize = m_picture.size();
    }
    common::Outcome readRow(uchar *row) override
    {
        // Rows come out in order from the top, one per call, so callers stop after
        // storedSize().height() rows.
        std::memcpy(row, m_picture.constScanLine(m_next++), size_t(m_picture.width()) * 3);
        return common::Outcome::success();
    }
    common::Outcome skipRow() override
    {
        // A picture in memory needs no decoding, so skipping only moves on.
        ++m_next;
        return common::Outcome::success();
    }

private:
    QImage m_picture;
    int m_next = 0;
};

} // namespace

std::unique_ptr<RowSource> RowSource::fromPicture(QImage picture)
{
    return std::make_unique<PictureRowSource>(std::move(picture));
}

common::Outcome RowSource::open(const QString &path, std::unique_ptr<RowSource> &source)
{
    source.reset();
    if (common::fileKind(path) == common::FileKind::Other)
        return common::Outcome::failure(QStringLiteral("不是普通文件(文件夹、管道或设备)"));
    QFile file;
    if (const common::Outcome opened = common::openForReading(file, path); !opened)
        return common::Outcome::failure(QStringLiteral("无法打开文件(%1)").arg(opened.message()));
    uchar magic[3] = {};
    // Fewer than two bytes cannot hold either signature. Success with no source sends the file to
    // the whole-picture reader.
    if (file.read(reinterpret_cast<char *>(magic), 3) < 2)
        return common::Outcome::success(); // read whole, which says what is wrong
    // Rewinds so the format reader sees the file from its header.
    file.seek(0);
    if (JpegReader::looksLikeJpeg(magic, 3))
        return JpegReader::openRows(file, source);
    if (BmpReader::looksLikeBmp(magic, 2))
        return BmpReader::openRows(file, source);
    return common::Outcome::success();
}

} // namespace resizer
