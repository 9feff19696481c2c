/*
 * Builds the list of templates from the subfolders of one root folder and answers lookups into it.
 * fillCatalog keeps each subfolder holding a data.ini, found in any case through templateFilePath.
 * It takes the entry's display name from Data/Name and numbers the icons in the order the entries
 * are kept. templateDetails reads the same data.ini again for the author, URL and description
 * shown on the template page.
 */
#include "sitebuilder/core/TemplateCatalog.h"

#include <QFile>

#include "common/AppPaths.h"
#include "common/FileNames.h"
#include "sitebuilder/core/FileNames.h"
#include "sitebuilder/core/FileSystem.h"
#include "sitebuilder/core/ProfileDocument.h"
#include "sitebuilder/core/ProfileService.h"
#include "sitebuilder/core/TemplateFiles.h"

namespace sitebuilder {

TemplateCatalog::TemplateCatalog(QList<TemplateEntry> entries)
    : m_entries(std::move(entries))
{
}

qsizetype TemplateCatalog::lastIndexNamed(const QString &name) const
{
    // Searches from the end so the later duplicate wins. For example, with names A, B, A, a search
    // for A gives 2.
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

TemplateCatalog fillCatalog(const QString &root)
{
    QList<TemplateEntry> entries;
    // Folder names are taken byte for byte: a template unpacked from a
    // Windows archive may have a GBK name.
    QStringList folders;
    // A root that cannot be listed gives the same empty catalog as one with no templates.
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
        // Only kept folders are counted, so a skipped folder leaves no gap: the third kept entry
        // gets icon 3.
        entry.icon = static_cast<int>(entries.size()) + 1;
        entries.append(std::move(entry));
    }
    return TemplateCatalog(std::move(entries));
}

TemplateDetails templateDetails(const TemplateEntry &entry)
{
    TemplateDetails details;
    ProfileDocument data;
    // If data.ini cannot be read, all three details stay empty.
    if (readProfileFile(templateFilePath(entry.key, QStringLiteral("data.ini")), data)) {
        const QString section = QStringLiteral("Data");
        // Each value is passed through cutToGbkBytes with a limit one less than kShortValueBuffer.
        details.author = cutToGbkBytes(data.value(section, QStringLiteral("Author")), kShortValueBuffer - 1);
        details.url = cutToGbkBytes(data.value(section, QStringLiteral("URL")), kShortValueBuffer - 1);
        details.description
            = cutToGbkBytes(data.value(section, QStringLiteral("Description")), kShortValueBuffer - 1);
    }
    return details;
}

} // namespace sitebuilder
