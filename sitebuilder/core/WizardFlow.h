#pragma once

#include <QString>

#include "common/Outcome.h"
#include "sitebuilder/core/SiteProject.h"

namespace sitebuilder {

// The wizard's seven pages, in the order the user passes them.
enum class WizardStep { Welcome, Project, Template, Information, Pages, Destination, Finish };

// The boxes a check can send the focus back to.
enum class WizardField { None, LoadProjectPath, Templates, Title, Destination };

// The header band's two lines.
struct HeaderText {
    QString title;
    QString instruction;

    bool operator==(const HeaderText &) const = default;
};

// What the checks of the Next button look at.
struct WizardInput {
    ProjectMode mode = ProjectMode::None;
    QString loadProjectPath;
    bool hasTemplate = false;
    QString title;
    QString author;
    QString destination;
};

// A refused Next: the message shown and the box that gets the focus.
struct StepCheck {
    common::Outcome outcome = common::Outcome::success();
    WizardField focus = WizardField::None;
};

// Where the wizard stands and what each page shows around it. Next is
// checked first (checkLeaving), then the window does the page's work (load a
// project, generate the site) and only then advances, so that a failure at
// any point leaves the wizard on its page. The headers differ with the
// direction the page was reached from.
class WizardFlow {
public:
    WizardStep step() const { return m_step; }

    StepCheck checkLeaving(const WizardInput &input) const;
    void advance();
    void goBack();

    HeaderText header() const;
    // The box that takes the focus when the page is reached; after Back the
    // caret goes to the end of its text instead of selecting it.
    WizardField focusOnArrival() const;
    bool cameBack() const { return m_cameBack; }
    bool bandsVisible() const;
    bool backVisible() const { return m_step != WizardStep::Welcome; }
    bool backEnabled() const { return m_step != WizardStep::Finish; }
    QString nextCaption() const;
    // The pages page always opens on the home page.
    bool selectsHomePage() const { return m_step == WizardStep::Pages; }

private:
    WizardStep m_step = WizardStep::Welcome;
    bool m_cameBack = false;
};

// A path the wizard accepts as a project file or destination: an absolute
// one. A path of blanks is not.
bool isFullPath(const QString &path);

// The project at start-up: the desktop's "我的网站" folder and project file,
// the login name as author.
SiteProject defaultProject(const QString &desktopFolder, const QString &loginName);

// The file the finish page opens when the user wants to see the site.
QString siteStartPage(const QString &destination);

namespace wizard_messages {
inline const QString kBadProjectFile = QStringLiteral("无效的项目文件加载。");
inline const QString kNoTemplate
    = QStringLiteral("没有找到任何网页模板，无法继续。请把模板文件夹放到程序旁边的“templates”文件夹中。");
inline const QString kMissingInformation = QStringLiteral("你必须提供所需的信息才能继续。");
inline const QString kNoDestination = QStringLiteral("你必须提供目标文件夹。");
inline const QString kBadDestination = QStringLiteral("您指定的目标路径无效，请提供完整路径。");
} // namespace wizard_messages

} // namespace sitebuilder
