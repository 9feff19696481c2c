#include "sitebuilder/core/ProjectFile.h"

#include <QFileInfo>

#include <algorithm>

#include "sitebuilder/core/PageText.h"
#include "sitebuilder/core/ProfileDocument.h"
#include "sitebuilder/core/ProfileService.h"
#include "sitebuilder/core/TemplateCatalog.h"

namespace sitebuilder {

namespace {

const QString kData = QStringLiteral("Data");
const QString kHome = QStringLiteral("Home");
const QString kContent = QStringLiteral("Content");
const QString kName = QStringLiteral("Name");
const QString kPages = QStringLiteral("Pages");
constexpr char16_t kLineBreakMark = 0x0001;

QString pageSection(qint64 position)
{
    return QStringLiteral("Page%1").arg(position);
}

QString shortValue(const ProfileDocument &document, const QString &section, const QString &key)
{
    return cutToGbkBytes(document.value(section, key), kShortValueBuffer - 1);
}

// The k of every section named as saveProject names page k's (any case,
// no leading zeros), up to the stated count, in ascending order. Looking at
// the sections the file has, not at every k up to the count, keeps a damaged
// count of millions from walking millions of names.
QList<qint64> pageNumbersPresent(const ProfileDocument &document, qint64 statedCount)
{
    QList<qint64> numbers;
    for (const QString &name : document.sectionNames()) {
        if (name.size() < 5 || !name.startsWith(QLatin1String("page"), Qt::CaseInsensitive)
            || name.at(4) == u'0')
            continue;
        bool ok = false;
        const qint64 k = name.sliced(4).toLongLong(&ok, 10);
        if (ok && k >= 1 && k <= statedCount && pageSection(k).compare(name, Qt::CaseInsensitive) == 0)
            numbers.append(k);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// "Page2, Page5-Page9": the sections missing from 1 .. statedCount, the
// first few runs of them.
QString missingPages(const QList<qint64> &present, qint64 statedCount)
{
    constexpr int kRunsShown = 5;
    QStringList runs;
    qint64 next = 1;
    const auto addRun = [&](qint64 first, qint64 last) {
        if (first > last || runs.size() > kRunsShown)
            return;
        runs.append(runs.size() == kRunsShown ? QStringLiteral("…")
                : first == last               ? pageSection(first)
                                              : pageSection(first) + u'-' + pageSection(last));
    };
    for (const qint64 k : present) {
        addRun(next, k - 1);
        next = k + 1;
    }
    addRun(next, statedCount);
    return runs.join(QLatin1String(", "));
}

} // namespace

QString encodeContent(const QString &document)
{
    if (!document.contains(u'\r') && !document.contains(u'\n'))
        return document;
    QString out;
    out.reserve(document.size());
    qsizetype copied = 0;
    for (qsizetype i = 0; i < document.size(); ++i) {
        const QChar c = document.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        out.append(QStringView(document).sliced(copied, i - copied));
        out += QChar(kLineBreakMark);
        if (c == u'\r' && i + 1 < document.size() && document.at(i + 1) == u'\n')
            ++i;
        copied = i + 1;
    }
    out.append(QStringView(document).sliced(copied));
    return out;
}

common::Outcome saveProject(const SiteProject &project, const QString &path)
{
    ProfileDocument document;
    if (common::Outcome read = readProfileFile(path, document); !read)
        return read;
    const qsizetype userPages = project.pages.isEmpty() ? 0 : project.pages.size() - 1;
    document.setValue(kData, QStringLiteral("Template"), project.templateName);
    document.setValue(kData, QStringLiteral("Title"), project.title);
    document.setValue(kData, QStringLiteral("Author"), project.author);
    document.setValue(kData, QStringLiteral("Destination"), project.destination);
    document.setValue(kData, kPages, QString::number(userPages));
    document.setValue(
        kHome, kContent, project.pages.isEmpty() ? QString() : encodeContent(project.pages[0].document));
    for (qsizetype i = 1; i <= userPages; ++i) {
        const QString section = pageSection(i);
        document.setValue(section, kName, project.pages[i].name);
        document.setValue(section, kContent, encodeContent(project.pages[i].document));
    }
    return writeProfileFile(path, document);
}

common::Outcome loadProject(const QString &path, const TemplateCatalog &catalog, SiteProject &project)
{
    QStringList ignored;
    return loadProject(path, catalog, project, ignored);
}

QString ProjectPages::document(qsizetype position) const
{
    return decodeGbkText(m_file.valueBytes(m_sections.at(position), kContent), char(kLineBreakMark));
}

common::Outcome loadProject(
    const QString &path, const TemplateCatalog &catalog, SiteProject &project, QStringList &warnings)
{
    ProjectPages documents;
    if (common::Outcome loaded = loadProject(path, catalog, project, warnings, documents); !loaded)
        return loaded;
    // Each document is kept for the whole run: without the room the decoder
    // left spare, a large project needs much less memory.
    for (qsizetype i = 0; i < project.pages.size(); ++i) {
        project.pages[i].document = documents.document(i);
        project.pages[i].document.squeeze();
    }
    return common::Outcome::success();
}

common::Outcome loadProject(const QString &path, const TemplateCatalog &catalog, SiteProject &project,
    QStringList &warnings, ProjectPages &deferred)
{
    if (!QFileInfo::exists(path))
        return common::Outcome::failure(QStringLiteral("找不到项目文件“%1”。").arg(path));
    ProfileDocument document;
    if (common::Outcome read = readProfileFile(path, document); !read)
        return read;
    // Every project file starts with its Data section; an empty file or one
    // of another kind would otherwise load as a project without a template.
    if (!document.containsSection(kData))
        return common::Outcome::failure(
            QStringLiteral("“%1”不是 Webloom 项目文件：其中没有 [%2] 小节。").arg(path, kData));

    const qsizetype selected
        = catalog.lastIndexNamed(shortValue(document, kData, QStringLiteral("Template")));
    if (selected >= 0) {
        project.templateName = catalog.entries()[selected].text;
        project.templateFolder = catalog.entries()[selected].key;
    }
    project.title = shortValue(document, kData, QStringLiteral("Title"));
    project.author = shortValue(document, kData, QStringLiteral("Author"));
    project.destination = shortValue(document, kData, QStringLiteral("Destination"));

    if (project.pages.isEmpty())
        project.pages.append(SitePage {kHomePageName, {}});
    project.pages.resize(1);
    QStringList sections {kHome};

    // A file this program wrote holds Page1 .. PageN. A section missing among
    // them (a hand-edited or damaged file) would make an empty page without
    // a name, so the pages present are kept and the gap is reported.
    const qint64 stated = std::max<qint64>(0, profileInteger(shortValue(document, kData, kPages)));
    const QList<qint64> present = pageNumbersPresent(document, stated);
    for (const qint64 k : present) {
        const QString section = pageSection(k);
        project.pages.append(SitePage {shortValue(document, section, kName), QString()});
        sections.append(section);
    }
    if (present.size() < stated)
        warnings.append(QStringLiteral("项目文件“%1”写明有 %2 个页面，但缺少小节 %3；已载入其余 %4 个页面。")
                            .arg(path)
                            .arg(stated)
                            .arg(missingPages(present, stated))
                            .arg(present.size()));
    deferred.m_file = std::move(document);
    deferred.m_sections = std::move(sections);
    return common::Outcome::success();
}

} // namespace sitebuilder
