#include "sitebuilder/core/TemplateCatalog.h"

#include <QFile>
#include <QImageReader>

#include "common/AppPaths.h"
#include "common/FileNames.h"
#include "sitebuilder/core/FileNames.h"
#include "sitebuilder/core/FileSystem.h"
#include "sitebuilder/core/NoPreviewPicture.h"
#include "sitebuilder/core/ProfileDocument.h"
#include "sitebuilder/core/ProfileService.h"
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

TemplateCatalog::TemplateCatalog(QList<TemplateEntry> entries)
    : m_entries(std::move(entries))
{
}

qsizetype TemplateCatalog::lastIndexNamed(const QString &name) const
{
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries[i].text == name)
            return i;
    }
    return -1;
}

qsizetype TemplateCatalog::indexOfKey(const QString &key) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].key == key)
            return i;
    }
    return -1;
}

QString catalogRoot(const QString &programFolder)
{
    return common::joinPath(programFolder, QStringLiteral("templates"));
}

TemplateCatalog fillCatalog(const QString &root, CatalogPictures pictures)
{
    QList<TemplateEntry> entries;
    // Folder names are taken byte for byte: a template unpacked from a
    // Windows archive may have a GBK name.
    QStringList folders;
    if (!fs::entryNames(root, folders))
        return {};
    for (const QString &folder : folders) {
        const QString key = common::joinPath(root, folder);
        if (fs::kindOf(key) != fs::Kind::Folder)
            continue;
        const QString dataFile = templateFilePath(key, QStringLiteral("data.ini"));
        if (!fileExists(dataFile))
            continue;
        TemplateEntry entry;
        entry.key = key;
        entry.text = readProfileString(QStringLiteral("Data"), QStringLiteral("Name"), dataFile);
        entry.icon = static_cast<int>(entries.size()) + 1;
        if (pictures == CatalogPictures::Load) {
            QImage thumb = loadPicture(templateFilePath(key, QStringLiteral("screen_thumb.jpg")));
            if (thumb.isNull())
                thumb = noPreviewPicture(kThumbnailSize);
            entry.thumbnail = maskSilver(thumb.scaled(
                kThumbnailSize, kThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        entries.append(std::move(entry));
    }
    return TemplateCatalog(std::move(entries));
}

TemplateDetails templateDetails(const TemplateEntry &entry)
{
    TemplateDetails details;
    ProfileDocument data;
    if (readProfileFile(templateFilePath(entry.key, QStringLiteral("data.ini")), data)) {
        const QString section = QStringLiteral("Data");
        details.author = cutToGbkBytes(data.value(section, QStringLiteral("Author")), kShortValueBuffer - 1);
        details.url = cutToGbkBytes(data.value(section, QStringLiteral("URL")), kShortValueBuffer - 1);
        details.description
            = cutToGbkBytes(data.value(section, QStringLiteral("Description")), kShortValueBuffer - 1);
    }
    // The thumbnail decides whether there is a preview at all; a missing or
    // broken large picture falls back to the built-in one as well.
    if (fileExists(templateFilePath(entry.key, QStringLiteral("screen_thumb.jpg"))))
        details.preview = loadPicture(templateFilePath(entry.key, QStringLiteral("screen_full.jpg")));
    if (details.preview.isNull())
        details.preview = noPreviewPicture(kLargeNoPreviewSize);
    return details;
}

} // namespace sitebuilder
