/*
 * Keeps the wizard's place among its seven pages, decides whether Next may leave the current page,
 * and derives each page's header, focus, bands and button caption from the step and from the
 * direction it was reached. checkLeaving only reads a WizardInput and changes nothing, so the
 * window can check, do the page's work, and only then call advance. advance and goBack move the
 * step by one in enum order and set m_cameBack, which header() and the window read to choose
 * between the Next and Back variants. Free helpers give the path rule, the start-up project and
 * the built site's start page.
 */
#include "sitebuilder/core/WizardFlow.h"

#include "common/AppPaths.h"
#include "sitebuilder/core/FileNames.h"
#include "sitebuilder/core/PageNames.h"

namespace sitebuilder {

namespace {

// Pairs a failure message with the box to focus; checkLeaving returns this for every refusal.
StepCheck refuse(const QString &message, WizardField focus)
{
    return StepCheck {common::Outcome::failure(message), focus};
}

// One page's header texts. Welcome and Finish have no row, so header() returns an empty HeaderText
// on those pages.
struct HeaderRow {
    WizardStep step;
    HeaderText afterNext;
    HeaderText afterBack;
};

// The texts a page shows when reached with Next and with Back. They differ
// on purpose: going back reads as returning to an earlier choice.
const HeaderRow kHeaders[] = {
    {WizardStep::Project,
        {QStringLiteral("选择项目"), QStringLiteral("请选择一个现有的项目，是否加载或创建一个新的项目。")},
        {QStringLiteral("选择网页模板"),
            QStringLiteral("请选择一个现有的网页模板。加载或创建一个新的网页模板。")}},
    {WizardStep::Template, {QStringLiteral("选择模板"), QStringLiteral("选择你的网站首页模板。")},
        {QStringLiteral("选择模板"), QStringLiteral("选择你的网站首页。")}},
    {WizardStep::Information,
        {QStringLiteral("提供信息"), QStringLiteral("请提供下列信息需要建立你的网站。")},
        {QStringLiteral("编辑网站内容"), QStringLiteral("请提供下列信息需要建立你的网站。")}},
    {WizardStep::Pages,
        {QStringLiteral("建立网页"), QStringLiteral("创造尽可能多的网页，你想叫他们看的内容。")},
        {QStringLiteral("建立网页"), QStringLiteral("创造尽可能多的网页，提供你想要给他们要看内容。")}},
    {WizardStep::Destination,
        {QStringLiteral("选择目标"), QStringLiteral("选择你想保存你的网站的目标文件夹。")},
        {QStringLiteral("选择目标"), QStringLiteral("选择你想保存你的网站的目标文件夹。")}},
};

} // namespace

// Pages, Welcome and Finish fall to the default and always pass. The returned default StepCheck
// has a success outcome and focus None.
StepCheck WizardFlow::checkLeaving(const WizardInput &input) const
{
    using namespace wizard_messages;
    switch (m_step) {
    case WizardStep::Project:
        // Only Load mode is checked. The absolute-path test comes first, so a relative path such
        // as "site.qsp" is refused even if that file exists.
        if (input.mode == ProjectMode::Load
            && (!isFullPath(input.loadProjectPath) || !fileExists(input.loadProjectPath)))
            return refuse(kBadProjectFile, WizardField::LoadProjectPath);
        break;
    case WizardStep::Template:
        if (!input.hasTemplate)
            return refuse(kNoTemplate, WizardField::Templates);
        break;
    case WizardStep::Information:
        // The title box takes the focus even when only the author is missing.
        if (input.title.isEmpty() || input.author.isEmpty())
            return refuse(kMissingInformation, WizardField::Title);
        break;
    case WizardStep::Destination:
        // An empty destination gets its own message before the absolute-path test runs.
        if (input.destination.isEmpty())
            return refuse(kNoDestination, WizardField::Destination);
        if (!isFullPath(input.destination))
            return refuse(kBadDestination, WizardField::Destination);
        break;
    default:
        break;
    }
    return {};
}

void WizardFlow::advance()
{
    if (m_step == WizardStep::Finish)
        return;
    // Relies on the enumerators being declared in page order. The Finish guard keeps the cast
    // inside the enum.
    m_step = static_cast<WizardStep>(static_cast<int>(m_step) + 1);
    m_cameBack = false;
}

void WizardFlow::goBack()
{
    // Welcome has no earlier page. Finish ignores Back, which backEnabled also reports as off.
    if (m_step == WizardStep::Welcome || m_step == WizardStep::Finish)
        return;
    m_step = static_cast<WizardStep>(static_cast<int>(m_step) - 1);
    m_cameBack = true;
}

HeaderText WizardFlow::header() const
{
    // A linear search over the five rows. The direction flag picks the column, so Information
    // reached by Back shows its editing title.
    for (const HeaderRow &row : kHeaders) {
        if (row.step == m_step)
            return m_cameBack ? row.afterBack : row.afterNext;
    }
    return {};
}

WizardField WizardFlow::focusOnArrival() const
{
    // Only the Information and Destination pages put a box in focus on arrival.
    switch (m_step) {
    case WizardStep::Information:
        return WizardField::Title;
    case WizardStep::Destination:
        return WizardField::Destination;
    default:
        return WizardField::None;
    }
}

bool WizardFlow::bandsVisible() const
{
    return m_step != WizardStep::Welcome && m_step != WizardStep::Finish;
}

QString WizardFlow::nextCaption() const
{
    return m_step == WizardStep::Finish ? QStringLiteral("完成") : QStringLiteral("下一页 >");
}

bool isFullPath(const QString &path)
{
    // Only a leading '/' counts, so "  /x", a path of blanks and "" are all refused.
    return path.startsWith(u'/');
}

SiteProject defaultProject(const QString &desktopFolder, const QString &loginName)
{
    SiteProject project;
    // The folder is joined with '/', so "/home/u/Desktop" gives "/home/u/Desktop/我的网站.qsp". All
    // other fields keep SiteProject's defaults.
    project.newProjectPath = desktopFolder + QStringLiteral("/我的网站.qsp");
    project.destination = desktopFolder + QStringLiteral("/我的网站");
    project.author = loginName;
    return project;
}

QString siteStartPage(const QString &destination)
{
    // The home page's file inside the destination folder, as pagePath names it.
    return pagePath(destination, kHomePageName);
}

} // namespace sitebuilder
