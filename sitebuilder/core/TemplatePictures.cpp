#include "sitebuilder/core/TemplatePictures.h"

#include <QFile>
#include <QImageReader>

#include "common/FileNames.h"
#include "sitebuilder/core/FileNames.h"
#include "sitebuilder/core/FileSystem.h"
#include "sitebuilder/core/NoPreviewPicture.h"
#include "sitebuilder/core/TemplateFiles.h"

namespace sitebuilder {

namespace {

QImage loadPicture(const QString &path)
{
    // A pipe or device under a picture's name would never finish reading.
    if (fs::kindOf(path) != fs::Kind::File)
        return {};
    QFile file;
    if (!common::openForReading(file, path))
        return {};
    QImageReader reader(&file);
    return reader.read(); // null when undecodable
}

// The image list draws its mask colour as see-through.
QImage maskSilver(const QImage &thumbnail)
{
    QImage image = thumbnail.convertToFormat(QImage::Format_ARGB32);
    bool masked = false;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == kThumbnailMaskColour) {
                line[x] = qRgba(0, 0, 0, 0);
                masked = true;
            }
        }
    }
    return masked ? image : thumbnail;
}

} // namespace

QImage templateThumbnail(const TemplateEntry &entry)
{
    QImage thumb = loadPicture(templateFilePath(entry.key, QStringLiteral("screen_thumb.jpg")));
    if (thumb.isNull())
        thumb = noPreviewPicture(kThumbnailSize);
    return maskSilver(
        thumb.scaled(kThumbnailSize, kThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage templatePreview(const TemplateEntry &entry)
{
    // The thumbnail decides whether there is a preview at all; a missing or
    // broken large picture falls back to the built-in one as well.
    QImage preview;
    if (fileExists(templateFilePath(entry.key, QStringLiteral("screen_thumb.jpg"))))
        preview = loadPicture(templateFilePath(entry.key, QStringLiteral("screen_full.jpg")));
    if (preview.isNull())
        preview = noPreviewPicture(kLargeNoPreviewSize);
    return preview;
}

} // namespace sitebuilder
