#include "capture/ui/WaylandClipboard.h"

#include "capture/core/SnapshotCodec.h"
#include "common/WaylandDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QWidget>

#include <cstdio>

namespace capture {

namespace {
QString shortLivedCopyText(const QString &reason)
{
    return QStringLiteral("%1。\n复制的图片只在 Snipsy 运行期间保留在剪贴板上："
                          "请先粘贴，再关闭此消息。\n"
                          "安装软件包 wl-clipboard 后，图片在 Snipsy 关闭后仍可粘贴。")
        .arg(reason);
}
} // namespace

common::Outcome publishOnWayland(const QImage &picture)
{
    const QByteArray png = encodePng(picture);
    const common::Outcome handedOver = common::copyPngThroughWaylandCopy(png);
    if (handedOver)
        return handedOver;

    auto *data = new QMimeData;
    data->setImageData(picture);
    data->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(data);
    // Offered to the compositor before anyone is told it is there.
    QGuiApplication::sync();
    // The full-screen capture window would cover the message.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->hide();
    const QString text = shortLivedCopyText(handedOver.message());
    // Also for whoever started the tool from a terminal.
    std::fputs(text.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Snipsy2.0"), text, QMessageBox::Ok);
    box.exec();
    // The copy was there while the message was open; the window is gone, so
    // the tool ends either way.
    return common::Outcome::success();
}

} // namespace capture
