#include "sitebuilder/ui/LinkLabel.h"

#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPixmap>
#include <QtEndian>

#include "common/AppPaths.h"
#include "common/Desktop.h"
#include "common/MessageBoxes.h"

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
    : QLabel(parent)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    setPalette(palette);
    setCursor(handCursor());
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    emit clicked();
    const QString target = m_address.isEmpty() ? text() : m_address;
    if (target.isEmpty())
        return;
    if (const common::Outcome opened = common::openAddress(target); !opened)
        common::showWarning(window(), opened.message());
}

} // namespace sitebuilder
