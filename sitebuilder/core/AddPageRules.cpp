/*
 * Decides whether the add-page dialog may add a page. decideAdd checks the fields each mode needs
 * and moves the shared counter on for blank and existing-file names. It then puts every name
 * through the common checks and returns either the name and file to append or a failure message
 * with the box to focus. Alongside, it lists the predefined pages from the program's pages folder
 * and builds the messages that quote a name or file.
 */
#include "sitebuilder/core/AddPageRules.h"

#include <QDir>

#include "common/AppPaths.h"
#include "sitebuilder/core/FileNames.h"
#include "sitebuilder/core/PageNames.h"
#include "sitebuilder/core/SiteProject.h"

namespace sitebuilder {

namespace {

const QString kDefaultNamePrefix = QStringLiteral("新网页 ");

AddDecision refuse(const QString &message, AddField focus)
{
    // A refusal carries no name and no file.
    return AddDecision {common::Outcome::failure(message), focus, {}, {}};
}

// The checks every new name passes, whatever the mode: a name already in the
// site, one that cannot be a file name, or one whose file is the home page's.
AddDecision acceptName(const QString &name, const QString &file, const QStringList &existingNames)
{
    for (const QString &existing : existingNames) {
        // Letter case is ignored: "About" is refused when "about" is already in the site.
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return refuse(add_messages::kDuplicate, AddField::Name);
    }
    if (!isSafePageName(name))
        return refuse(unsafePageNameMessage(name), AddField::Name);
    // Compared by file name, so a page name that maps to the home page's file is refused even
    // though the names differ.
    if (pageFileName(name) == pageFileName(kHomePageName))
        return refuse(add_messages::homePageClash(name), AddField::Name);
    return AddDecision {common::Outcome::success(), AddField::None, name, file};
}

} // namespace

QString PageNameCounter::defaultName() const
{
    // With m_value at 3 this gives "新网页 3".
    return kDefaultNamePrefix + QString::number(m_value);
}

void PageNameCounter::advanceFor(const QString &name)
{
    // Any name with the default prefix moves the counter by one, whatever number it carries: with
    // the counter at 3, "新网页 7" makes it 4.
    if (name.startsWith(kDefaultNamePrefix))
        ++m_value;
}

AddDecision decideAdd(const AddRequest &request, const QStringList &existingNames, PageNameCounter &counter)
{
    switch (request.mode) {
    case AddMode::Blank:
        if (request.name.isEmpty())
            return refuse(add_messages::kNoName, AddField::Name);
        // The counter moves before the checks, so a refused default-like name still uses up its
        // number.
        counter.advanceFor(request.name);
        return acceptName(request.name, {}, existingNames);
    case AddMode::ExistingFile:
        if (request.name.isEmpty() || request.file.isEmpty())
            return refuse(add_messages::kNoNameOrFile, AddField::File);
        if (!fileExists(request.file))
            return refuse(add_messages::kNoSuchFile, AddField::File);
        counter.advanceFor(request.name);
        return acceptName(request.name, request.file, existingNames);
    case AddMode::Predefined: {
        if (request.file.isEmpty())
            return refuse(add_messages::kNoPredefinedPage, AddField::None);
        // A predefined page is named after its file's base name and leaves the counter alone.
        const QString name = baseName(request.file);
        if (name.isEmpty())
            return refuse(add_messages::noBaseName(request.file), AddField::None);
        return acceptName(name, request.file, existingNames);
    }
    }
    // Reached only for a mode value outside the enumeration.
    return refuse(add_messages::kNoName, AddField::Name);
}

QStringList predefinedPages(const QString &programFolder)
{
    const QDir folder(common::joinPath(programFolder, QStringLiteral("pages")));
    QStringList paths;
    // Only readable files are listed, sorted by name without regard to case; a missing folder
    // gives an empty list.
    const QStringList names = folder.entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")},
        QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names)
        paths.append(folder.filePath(name));
    return paths;
}

namespace add_messages {

QString homePageClash(const QString &name)
{
    return QStringLiteral("页面名称“%1”会写入首页的文件“index.htm”，请选择一个不同的页面名称。").arg(name);
}

QString noBaseName(const QString &file)
{
    return QStringLiteral("无法从文件“%1”得到页面名称，请选择另一个网页。").arg(file);
}

} // namespace add_messages

} // namespace sitebuilder
