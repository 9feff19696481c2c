#include "sitebuilder/ui/LinkLabel.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

#include "common/AppPaths.h"

namespace sitebuilder {

namespace {

// A .cur file keeps the hot spot where an icon keeps its colour planes and
// bit count: two 16-bit values at offset 10 of the first directory entry.
QPoint curHotSpot(const QByteArray &bytes)
{
    if (bytes.size() < 14)
        return {};
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    return {qFromLittleEndian<quint16>(data + 10), qFromLittleEndian<quint16>(data + 12)};
}

} // namespace

QCursor handCursor()
{
    QFile file(common::joinPath(common::programFolder(), QStringLiteral("hand.cur")));
    if (!file.open(QIODevice::ReadOnly))
        return QCursor(Qt::PointingHandCursor);
    const QByteArray bytes = file.readAll();
    QImage image = QImage::fromData(bytes, "CUR");
    if (image.isNull())
        image = QImage::fromData(bytes, "ICO");
    if (image.isNull())
        return QCursor(Qt::PointingHandCursor);
    const QPoint hotSpot = curHotSpot(bytes);
    return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

LinkLabel::LinkLabel(QWidget *parent)
    : common::LinkLabel(parent)
{
    setCursor(handCursor());
}

} // namespace sitebuilder
