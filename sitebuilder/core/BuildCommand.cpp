#include "sitebuilder/core/BuildCommand.h"

#include "sitebuilder/core/ProfileService.h"
#include "sitebuilder/core/ProjectFile.h"
#include "sitebuilder/core/SiteGenerator.h"
#include "sitebuilder/core/TemplateCatalog.h"

namespace sitebuilder {

common::Outcome buildFromProjectFile(const QString &projectPath, const QString &programFolder)
{
    const QString root = catalogRoot(programFolder);
    const TemplateCatalog catalog = FillCatalog(root, CatalogPictures::Skip);
    SiteProject project;
    if (common::Outcome loaded = LoadProject(projectPath, catalog, project); !loaded)
        return loaded;
    if (project.templateFolder.isEmpty()) {
        const QString name
            = ReadProfileString(QStringLiteral("Data"), QStringLiteral("Template"), projectPath);
        return common::Outcome::failure(
            QStringLiteral("项目文件“%1”指定的模板“%2”不在模板目录“%3”中。").arg(projectPath, name, root));
    }
    return GenerateSite(project);
}

} // namespace sitebuilder
