#include "sitebuilder/core/ProjectFile.h"

#include <QFileInfo>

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

QString pageSection(qsizetype position)
{
    return QStringLiteral("Page%1").arg(position);
}

QString shortValue(const ProfileDocument &document, const QString &section, const QString &key)
{
    return cutToGbkBytes(document.value(section, key), kShortValueBuffer - 1);
}

// Anything that is not a plain decimal count reads as no pages at all.
qsizetype pageCount(const QString &text)
{
    bool ok = false;
    const int count = text.toInt(&ok, 10);
    return ok && count > 0 ? count : 0;
}

} // namespace

QString encodeContent(const QString &document)
{
    QString out;
    out.reserve(document.size());
    for (qsizetype i = 0; i < document.size(); ++i) {
        const QChar c = document.at(i);
        if (c == u'\r') {
            out += QChar(kLineBreakMark);
            if (i + 1 < document.size() && document.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += QChar(kLineBreakMark);
        } else {
            out += c;
        }
    }
    return out;
}

QString decodeContent(const QString &value)
{
    QString out = value;
    return out.replace(QChar(kLineBreakMark), QLatin1String("\r\n"));
}

common::Outcome SaveProject(const SiteProject &project, const QString &path)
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

common::Outcome LoadProject(const QString &path, const TemplateCatalog &catalog, SiteProject &project)
{
    if (!QFileInfo(path).isFile())
        return common::Outcome::failure(QStringLiteral("找不到项目文件“%1”。").arg(path));
    ProfileDocument document;
    if (common::Outcome read = readProfileFile(path, document); !read)
        return read;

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
    project.pages[0].document = decodeContent(document.value(kHome, kContent));

    // A damaged Pages value (99999999, say) must not make up millions of empty
    // pages: the pages end at the first section that is not in the file. A
    // file this program wrote always holds Page1 .. PageN.
    const qsizetype count = pageCount(shortValue(document, kData, kPages));
    for (qsizetype k = 1; k <= count; ++k) {
        const QString section = pageSection(k);
        if (!document.containsSection(section))
            break;
        project.pages.append(SitePage {
            shortValue(document, section, kName), decodeContent(document.value(section, kContent))});
    }
    return common::Outcome::success();
}

} // namespace sitebuilder
