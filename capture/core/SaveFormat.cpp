/*
 * Maps a file name to a save format: extensionOf takes the text after the last dot, and
 * formatForExtension compares it, lowered, against the known extensions.
 */
#include "capture/core/SaveFormat.h"

namespace capture {

QString extensionOf(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A name without a dot comes back whole, so "shot" is looked up as an extension and gives
    // Unsupported.
    return dot < 0 ? fileName : fileName.mid(dot + 1);
}

SaveFormat formatForExtension(const QString &extension)
{
    const QString ext = extension.toLower();
    if (ext == QLatin1String("png"))
        return SaveFormat::Png;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return SaveFormat::Jpeg;
    if (ext == QLatin1String("bmp"))
        return SaveFormat::Bmp;
    if (ext == QLatin1String("gif"))
        return SaveFormat::Gif;
    if (ext == QLatin1String("tiff") || ext == QLatin1String("tif"))
        return SaveFormat::Tiff;
    return SaveFormat::Unsupported;
}

} // namespace capture
