/*
 * Describes the five selectable skins and the image files each skin folder must hold. It loads
 * those files into a background plus one image for each holder control.
 */
#include "launcher/core/SkinSet.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "launcher/core/Colours.h"

namespace launcher {

QList<SkinChoice> skinChoices()
{
    // List order is the chooser index, so kSkinAtStart 1 picks Green. Skins with a text label
    // carry a zero swatch.
    return {
        {QStringLiteral("Flat"), QStringLiteral("Flat"), 0},
        {QStringLiteral("Green"), QString(), rgbFromBgr(0x00C0FFC0)},
        {QStringLiteral("Swirl"), QString(), rgbFromBgr(0x0000C0C0)},
        {QStringLiteral("Edged"), QString(), rgbFromBgr(0x00C0FFFF)},
        {QStringLiteral("Sunken"), QStringLiteral("Sunken button"), 0},
    };
}

QList<SkinFile> skinFiles()
{
    // Only the entry with an empty holder becomes the background; close.gif feeds two holders.
    return {
        {QStringLiteral("back.gif"), QString()},
        {QStringLiteral("close.gif"), QStringLiteral("Go")},
        {QStringLiteral("closeover.gif"), QStringLiteral("closeMeb")},
        {QStringLiteral("close.gif"), QStringLiteral("closeMea")},
        {QStringLiteral("rightb.gif"), QStringLiteral("oka")},
        {QStringLiteral("rightbOver.gif"), QStringLiteral("okb")},
        {QStringLiteral("middleb.gif"), QStringLiteral("cancela")},
        {QStringLiteral("middlebOver.gif"), QStringLiteral("cancelb")},
        {QStringLiteral("leftb.gif"), QStringLiteral("applya")},
        {QStringLiteral("leftbOver.gif"), QStringLiteral("applyb")},
        {QStringLiteral("backTab.gif"), QStringLiteral("tabLow")},
        {QStringLiteral("currentTab.gif"), QStringLiteral("tabHigh")},
    };
}

common::Outcome loadSkin(const QString &skinFolder, SkinImages *images)
{
    // Images collect in a local set and replace *images only after every file has loaded, so a
    // failure leaves the caller's images untouched.
    SkinImages loaded;
    for (const SkinFile &file : skinFiles()) {
        const QString path = QDir(skinFolder).filePath(file.fileName);
        const QString shown = QDir::toNativeSeparators(path);
        // Checking existence first tells a missing file apart from one that exists but will not
        // decode.
        if (!QFileInfo::exists(path))
            return common::Outcome::failure(QStringLiteral("找不到皮肤文件 %1").arg(shown));
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull())
            return common::Outcome::failure(
                QStringLiteral("无法读取皮肤文件 %1（文件已损坏或不是图片）").arg(shown));
        if (file.holder.isEmpty())
            loaded.background = image;
        else
            loaded.holders.insert(file.holder, image);
    }
    *images = std::move(loaded);
    return common::Outcome::success();
}

} // namespace launcher
