#pragma once

#include <QList>
#include <QString>

namespace sitebuilder {

// One template of the catalog.
struct TemplateEntry {
    QString key; // the template folder's full path
    QString text; // display name (data.ini: Data/Name)
    int icon = 0; // 1-based position of its thumbnail in the catalog's image list
};

// What the template page shows for the entry the user clicks.
struct TemplateDetails {
    QString author;
    QString url;
    QString description;
};

// The templates found under one root folder, in the order of their folders'
// names. Only folders holding a "data.ini" count.
class TemplateCatalog {
public:
    TemplateCatalog() = default;
    explicit TemplateCatalog(QList<TemplateEntry> entries);

    const QList<TemplateEntry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // Index of the last entry whose display name equals name exactly, or -1.
    // A project file names its template this way, and the later of two
    // same-named templates wins.
    qsizetype lastIndexNamed(const QString &name) const;
    qsizetype indexOfKey(const QString &key) const;

private:
    QList<TemplateEntry> m_entries;
};

// The catalog root beside the program.
QString catalogRoot(const QString &programFolder);

// FillCatalog: scans the root's subfolders. The pictures are the windows'
// own (see TemplatePictures.h): the command line needs none. An empty
// catalog is a valid result: the wizard refuses to go on from the template
// page with a message.
TemplateCatalog fillCatalog(const QString &root);

// Author, address and description of an entry.
TemplateDetails templateDetails(const TemplateEntry &entry);

} // namespace sitebuilder
