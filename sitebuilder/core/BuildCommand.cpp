/*
 * Builds a site with no window. buildSite loads the template catalog and the project, refuses a
 * project whose template is not in the catalog, and generates the site, collecting load warnings
 * and the generator's report as warnings. The public overloads escape control characters so that
 * each warning or failure fits on one line, and the two-argument one prints the warnings to
 * standard error.
 */
#include "sitebuilder/core/BuildCommand.h"

#include <cstdio>

#include "sitebuilder/core/ProfileService.h"
#include "sitebuilder/core/ProjectFile.h"
#include "sitebuilder/core/SiteGenerator.h"
#include "sitebuilder/core/TemplateCatalog.h"

namespace sitebuilder {

namespace {

common::Outcome buildSite(const QString &projectPath, const QString &programFolder, QStringList &warnings)
{
    const QString root = catalogRoot(programFolder);
    const TemplateCatalog catalog = fillCatalog(root);
    SiteProject project;
    // The documents stay in the file until their page is written.
    ProjectPages documents;
    if (common::Outcome loaded = loadProject(projectPath, catalog, project, warnings, documents); !loaded)
        return loaded;
    // An empty template folder means the template named in the project was not found; its name is
    // read back from the project file's Data section for the message.
    if (project.templateFolder.isEmpty()) {
        const QString name
            = readProfileString(QStringLiteral("Data"), QStringLiteral("Template"), projectPath);
        return common::Outcome::failure(
            QStringLiteral("项目文件“%1”指定的模板“%2”不在模板目录“%3”中。").arg(projectPath, name, root));
    }
    // The build report's lines are warnings: the site was written.
    QStringList report;
    // Each page's document is fetched by its position when its page is written; documents lives
    // for the whole call.
    common::Outcome generated = generateSite(
        project, report, [&documents](qsizetype position) { return documents.document(position); });
    // The report is kept even when generation fails.
    warnings.append(report);
    return generated;
}

} // namespace

QString printableLine(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r') {
            out += QLatin1String("\\r");
        } else if (u == u'\n') {
            out += QLatin1String("\\n");
        } else if (u == u'\t') {
            out += QLatin1String("\\t");
        } else if (u == 0) {
            out += QLatin1String("\\0");
        } else if (u < 0x20 || (u >= 0x7F && u < 0xA0)) {
            out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        } else if (u == 0x2028 || u == 0x2029) {
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

common::Outcome buildFromProjectFile(
    const QString &projectPath, const QString &programFolder, QStringList &warnings)
{
    QStringList found;
    const common::Outcome outcome = buildSite(projectPath, programFolder, found);
    for (const QString &warning : found)
        warnings.append(printableLine(warning));
    // A success is returned as it is; only a failure's message is escaped.
    return outcome ? outcome : common::Outcome::failure(printableLine(outcome.message()));
}

common::Outcome buildFromProjectFile(const QString &projectPath, const QString &programFolder)
{
    QStringList warnings;
    common::Outcome outcome = buildFromProjectFile(projectPath, programFolder, warnings);
    // Warnings are printed even when the build fails; the caller decides the exit status from the
    // outcome.
    for (const QString &warning : warnings)
        std::fprintf(stderr, "%s\n", warning.toUtf8().constData());
    return outcome;
}

} // namespace sitebuilder
