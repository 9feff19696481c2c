#pragma once

#include <QString>
#include <QStringList>

#include "common/Outcome.h"
#include "sitebuilder/core/ProfileDocument.h"
#include "sitebuilder/core/SiteProject.h"

namespace sitebuilder {

class TemplateCatalog;

// A profile value holds one line, so a document's line breaks (CR LF, lone LF
// or lone CR) are stored as U+0001 each; loading reads each back as CR LF.
QString encodeContent(const QString &document);

// SaveProject: writes the project to its file: section Data (Template, Title, Author,
// Destination, Pages), section Home (Content), then Page1..PageN (Name,
// Content). The file is read once, changed in memory and replaced in one
// atomic write; sections an earlier, larger project left behind stay.
common::Outcome saveProject(const SiteProject &project, const QString &path);

// LoadProject: replaces the project's template (when the catalog has the stored name),
// title, author, destination and pages by those in the file. User pages
// already in the project are replaced, not added to. Pages counts the user
// pages, read as the profile service reads an integer; the pages are the
// sections Page1 .. PageN the file holds, and sections missing among them
// are skipped and named in one line of warnings. Fails when the file cannot
// be read or is no project file (it has no Data section).
common::Outcome loadProject(
    const QString &path, const TemplateCatalog &catalog, SiteProject &project, QStringList &warnings);

// The pages' documents of a loaded project file, decoded one at a time: a
// build of a large project then holds the file and one page's text instead
// of every page's text beside the file.
class ProjectPages {
public:
    // The document of the page at a list position (0: the home page).
    QString document(qsizetype position) const;

private:
    friend common::Outcome loadProject(
        const QString &, const TemplateCatalog &, SiteProject &, QStringList &, ProjectPages &);
    ProfileDocument m_file;
    QStringList m_sections; // the section of each page, in list order
};

// As above, but the pages get their names only: their documents are read
// from deferred when needed.
common::Outcome loadProject(const QString &path, const TemplateCatalog &catalog, SiteProject &project,
    QStringList &warnings, ProjectPages &deferred);
common::Outcome loadProject(const QString &path, const TemplateCatalog &catalog, SiteProject &project);

} // namespace sitebuilder
