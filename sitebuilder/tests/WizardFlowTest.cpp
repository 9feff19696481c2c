/*
 * Tests the wizard's step machine without any window. It covers the checks Next runs on leaving
 * each step and the field they focus, header texts that differ when a page is reached by Back, and
 * button and band visibility. It also covers defaults built from a desktop folder and a login
 * name. flowAt walks a fresh flow forward with advance until the wanted step, so each test starts
 * from Welcome and relies on the fixed step order. Each check case starts from validInput, applies
 * one change and expects either an OK outcome or a given message and focus field.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "sitebuilder/core/WizardFlow.h"

using namespace sitebuilder;

namespace {

// Relies on advance reaching step eventually; each call moves one step forward from Welcome.
WizardFlow flowAt(WizardStep step)
{
    WizardFlow flow;
    while (flow.step() != step)
        flow.advance();
    return flow;
}

// Passes every step's check; mode is left at its default, which the Project step treats as no
// project to load.
WizardInput validInput()
{
    WizardInput input;
    input.hasTemplate = true;
    input.title = QStringLiteral("我的网站");
    input.author = QStringLiteral("小明");
    input.destination = QStringLiteral("/tmp/site");
    return input;
}

struct CheckCase {
    const char *name;
    WizardStep step;
    // A plain function pointer, so only lambdas without captures fit.
    void (*change)(WizardInput &);
    QString message; // empty: Next passes
    // Expected focus; None in every passing case.
    WizardField focus;
};

// Destination must be an absolute POSIX path: blanks, relative paths, UNC-style and drive-letter
// paths are refused, and an empty author focuses Title rather than Author.
const CheckCase kChecks[] = {
    {"WelcomeAlwaysPasses", WizardStep::Welcome, [](WizardInput &in) { in.title.clear(); }, {},
        WizardField::None},
    {"NoProjectIgnoresLoadPath", WizardStep::Project,
        [](WizardInput &in) { in.loadProjectPath = QStringLiteral("x"); }, {}, WizardField::None},
    {"NewProjectPathIsNotExamined", WizardStep::Project,
        [](WizardInput &in) {
            in.mode = ProjectMode::New;
            in.loadProjectPath = QStringLiteral("/no/such.qsp");
        },
        {}, WizardField::None},
    {"LoadWithEmptyPath", WizardStep::Project, [](WizardInput &in) { in.mode = ProjectMode::Load; },
        wizard_messages::kBadProjectFile, WizardField::LoadProjectPath},
    {"LoadWithMissingFile", WizardStep::Project,
        [](WizardInput &in) {
            in.mode = ProjectMode::Load;
            in.loadProjectPath = QStringLiteral("/no/such/file.qsp");
        },
        wizard_messages::kBadProjectFile, WizardField::LoadProjectPath},
    {"LoadWithRelativePath", WizardStep::Project,
        [](WizardInput &in) {
            in.mode = ProjectMode::Load;
            in.loadProjectPath = QStringLiteral("site.qsp");
        },
        wizard_messages::kBadProjectFile, WizardField::LoadProjectPath},
    {"EmptyCatalog", WizardStep::Template, [](WizardInput &in) { in.hasTemplate = false; },
        wizard_messages::kNoTemplate, WizardField::Templates},
    {"EmptyTitle", WizardStep::Information, [](WizardInput &in) { in.title.clear(); },
        wizard_messages::kMissingInformation, WizardField::Title},
    {"EmptyAuthorFocusesTitle", WizardStep::Information, [](WizardInput &in) { in.author.clear(); },
        wizard_messages::kMissingInformation, WizardField::Title},
    {"PagesAlwaysPass", WizardStep::Pages, [](WizardInput &in) { in.destination.clear(); }, {},
        WizardField::None},
    {"EmptyDestination", WizardStep::Destination, [](WizardInput &in) { in.destination.clear(); },
        wizard_messages::kNoDestination, WizardField::Destination},
    {"BlankDestinationIsNotAFullPath", WizardStep::Destination,
        [](WizardInput &in) { in.destination = QStringLiteral("   "); }, wizard_messages::kBadDestination,
        WizardField::Destination},
    {"RelativeDestination", WizardStep::Destination,
        [](WizardInput &in) { in.destination = QStringLiteral("web"); }, wizard_messages::kBadDestination,
        WizardField::Destination},
    {"BackslashDestination", WizardStep::Destination,
        [](WizardInput &in) { in.destination = QStringLiteral("\\\\server\\site"); },
        wizard_messages::kBadDestination, WizardField::Destination},
    {"DriveLetterIsNotAFullPathHere", WizardStep::Destination,
        [](WizardInput &in) { in.destination = QStringLiteral("D:\\web"); }, wizard_messages::kBadDestination,
        WizardField::Destination},
    {"AbsoluteDestination", WizardStep::Destination,
        [](WizardInput &in) { in.destination = QStringLiteral("/srv/web"); }, {}, WizardField::None},
};

class NextCheckTest : public ::testing::TestWithParam<CheckCase> { };

TEST_P(NextCheckTest, RefusesWithMessageAndFocus)
{
    const CheckCase &c = GetParam();
    WizardInput input = validInput();
    c.change(input);
    // checkLeaving returns the outcome of leaving the step together with the field to focus.
    const StepCheck check = flowAt(c.step).checkLeaving(input);
    if (c.message.isEmpty()) {
        EXPECT_TRUE(check.outcome.ok()) << check.outcome.message().toStdString();
    } else {
        EXPECT_FALSE(check.outcome.ok());
        EXPECT_EQ(check.outcome.message(), c.message);
    }
    // Checked in passing cases too, where no field may be focused.
    EXPECT_EQ(check.focus, c.focus);
}

INSTANTIATE_TEST_SUITE_P(Wizard, NextCheckTest, ::testing::ValuesIn(kChecks),
    [](const ::testing::TestParamInfo<CheckCase> &info) { return std::string(info.param.name); });

TEST(WizardFlowTest, ExistingAbsoluteProjectFilePasses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("网站.qsp"));
    // An existing file with an absolute path is enough; its content is not examined here.
    sitebuilder::testfiles::writeBytes(path, "[Data]\r\n");
    WizardInput input = validInput();
    input.mode = ProjectMode::Load;
    input.loadProjectPath = path;
    EXPECT_TRUE(flowAt(WizardStep::Project).checkLeaving(input).outcome.ok());
    input.loadProjectPath = dir.path(); // a folder is no project file
    // A folder at the path is refused even though it exists.
    EXPECT_FALSE(flowAt(WizardStep::Project).checkLeaving(input).outcome.ok());
}

struct HeaderCase {
    WizardStep reached;
    bool withBack;
    const char *title;
    const char *instruction;
};

// Next from the page before, or Back from the page after.
const HeaderCase kHeaderCases[] = {
    {WizardStep::Project, false, "选择项目", "请选择一个现有的项目，是否加载或创建一个新的项目。"},
    {WizardStep::Template, false, "选择模板", "选择你的网站首页模板。"},
    {WizardStep::Information, false, "提供信息", "请提供下列信息需要建立你的网站。"},
    {WizardStep::Pages, false, "建立网页", "创造尽可能多的网页，你想叫他们看的内容。"},
    {WizardStep::Destination, false, "选择目标", "选择你想保存你的网站的目标文件夹。"},
    {WizardStep::Project, true, "选择网页模板", "请选择一个现有的网页模板。加载或创建一个新的网页模板。"},
    {WizardStep::Template, true, "选择模板", "选择你的网站首页。"},
    {WizardStep::Information, true, "编辑网站内容", "请提供下列信息需要建立你的网站。"},
    {WizardStep::Pages, true, "建立网页", "创造尽可能多的网页，提供你想要给他们要看内容。"},
};

TEST(WizardFlowTest, HeaderTextsDependOnDirection)
{
    // For a Back case the flow goes one step past and back, so it ends on the same step but
    // arrived by Back; Project, Template, Information and Pages then show different texts.
    for (const HeaderCase &c : kHeaderCases) {
        WizardFlow flow = flowAt(c.reached);
        if (c.withBack) {
            flow.advance();
            flow.goBack();
        }
        ASSERT_EQ(flow.step(), c.reached);
        // Title and instruction are compared as one pair; the step is streamed as a number on
        // failure.
        EXPECT_EQ(flow.header(), (HeaderText {QString::fromUtf8(c.title), QString::fromUtf8(c.instruction)}))
            << static_cast<int>(c.reached) << " back=" << c.withBack;
    }
}

TEST(WizardFlowTest, ButtonsAndBandsFollowTheStep)
{
    WizardFlow flow;
    // On Welcome both Back and the bands are hidden.
    EXPECT_FALSE(flow.backVisible());
    EXPECT_FALSE(flow.bandsVisible());
    flow.goBack(); // nothing before the welcome page
    EXPECT_EQ(flow.step(), WizardStep::Welcome);
    // Five advances reach Project, Template, Information, Pages and Destination in turn, each
    // showing an enabled Back, the bands and the Next caption.
    for (int i = 1; i <= 5; ++i) {
        flow.advance();
        EXPECT_TRUE(flow.backVisible() && flow.backEnabled() && flow.bandsVisible()) << i;
        EXPECT_EQ(flow.nextCaption(), QStringLiteral("下一页 >"));
        // Only the Pages step selects the home page.
        EXPECT_EQ(flow.selectsHomePage(), flow.step() == WizardStep::Pages);
    }
    // The sixth advance reaches Finish, where Next becomes the completing caption and the bands
    // hide.
    flow.advance();
    EXPECT_EQ(flow.step(), WizardStep::Finish);
    EXPECT_FALSE(flow.backEnabled());
    EXPECT_FALSE(flow.bandsVisible());
    EXPECT_EQ(flow.nextCaption(), QStringLiteral("完成"));
    flow.goBack(); // Back is disabled on the finish page
    EXPECT_EQ(flow.step(), WizardStep::Finish);
}

// cameBack tells whether the step was reached by Back; Information focuses Title either way.
TEST(WizardFlowTest, ArrivalFocusAndCaret)
{
    WizardFlow flow = flowAt(WizardStep::Information);
    EXPECT_EQ(flow.focusOnArrival(), WizardField::Title);
    EXPECT_FALSE(flow.cameBack());
    flow.advance();
    flow.goBack();
    EXPECT_EQ(flow.focusOnArrival(), WizardField::Title);
    EXPECT_TRUE(flow.cameBack());
    flow.advance();
    flow.advance();
    // Two advances from Information reach Destination, which focuses its own field.
    EXPECT_EQ(flow.focusOnArrival(), WizardField::Destination);
}

TEST(WizardFlowTest, DefaultsComeFromDesktopAndLogin)
{
    // Destination and project file are both named after the desktop folder plus the default title,
    // the project file with .qsp added.
    const SiteProject project = defaultProject(QStringLiteral("/home/u/桌面"), QStringLiteral("u"));
    EXPECT_EQ(project.destination, QStringLiteral("/home/u/桌面/我的网站"));
    EXPECT_EQ(project.newProjectPath, QStringLiteral("/home/u/桌面/我的网站.qsp"));
    EXPECT_EQ(project.author, QStringLiteral("u"));
    EXPECT_EQ(project.title, QStringLiteral("我的网站"));
    EXPECT_EQ(project.mode, ProjectMode::None);
    // A root folder yields "/index.htm" with a single slash.
    EXPECT_EQ(siteStartPage(QStringLiteral("/")), QStringLiteral("/index.htm"));
}

} // namespace
