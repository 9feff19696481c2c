#pragma once

#include <QList>
#include <QString>

namespace sitebuilder {

// The name of the home page: always the first page, never stored in the
// project file, never renamed or deleted.
inline const QString kHomePageName = QStringLiteral("首页");

enum class ProjectMode { None, New, Load };

struct SitePage {
    QString name;
    QString document; // the whole HTML document of the page's editor

    bool operator==(const SitePage &) const = default;
};

// Everything the user enters while passing through the wizard. The wizard
// fills it from its controls; saving, loading and generating work on it.
struct SiteProject {
    ProjectMode mode = ProjectMode::None;
    QString newProjectPath;
    QString loadProjectPath;
    QString templateName; // the catalog entry's display name
    QString templateFolder; // the catalog entry's folder
    QString title = QStringLiteral("我的网站");
    QString author;
    QString destination;
    QList<SitePage> pages {SitePage {kHomePageName, {}}}; // home page first

    bool operator==(const SiteProject &) const = default;
};

} // namespace sitebuilder
