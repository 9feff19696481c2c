/*
 * Runs the site-building wizard: builds the pages, keeps them in a stack whose index follows
 * m_flow's current step, and moves through them on Next and Back. The controls themselves hold the
 * user's choices. input() gathers what m_flow needs to judge leaving a step, and project() gathers
 * the full site description for generating and saving. Next validates first, then does the work
 * tied to the step being left (loading a project, generating the site or finishing), and only then
 * advances. showStep redraws the header, buttons and focus after every step change.
 */
#include "sitebuilder/ui/WizardWindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include "common/Desktop.h"
#include "common/MessageBoxes.h"
#include "sitebuilder/core/ProjectFile.h"
#include "sitebuilder/core/SiteGenerator.h"
#include "sitebuilder/ui/AboutDialog.h"
#include "sitebuilder/ui/BuildReportBox.h"
#include "sitebuilder/ui/PagesPanel.h"
#include "sitebuilder/ui/TemplatePage.h"
#include "sitebuilder/ui/TextBoxes.h"
#include "skin/AttachSkin.h"

namespace sitebuilder {

namespace {

const QString kProjectFilter = QStringLiteral("Zephra建网文件 (*.qsp)");

const QString kWelcomeText = QStringLiteral(
    "谢谢你下载【Webloom】，这是一个强大快速和易于使用的网站创建向导软件。\r\n\r\n"
    "Weblume will enable you to create professional-looking websites within minutes. It will take about only "
    "10 minutes to create your ready-to-publish personal website, which you can show to everyone after "
    "then.");

} // namespace

WizardWindow::WizardWindow(const WizardSettings &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
{
    // Order matters: the controls must exist before the catalog is shown and the defaults are
    // written into them. showStep comes last, so the first step's header, buttons and focus
    // reflect the filled controls.
    buildControls();
    attachSkin(this);
    m_catalog = fillCatalog(catalogRoot(m_settings.programFolder));
    m_templatePage->showCatalog(m_catalog);
    m_welcome.welcome->setText(kWelcomeText);

    // Only the new-project path is defaulted; the load path starts empty, and the title keeps the
    // page's own default text.
    const SiteProject defaults = defaultProject(m_settings.desktopFolder, m_settings.loginName);
    m_information.author->setText(defaults.author);
    m_destination.destination->setText(defaults.destination);
    m_projectPage.paths[0]->setText(defaults.newProjectPath);
    showStep();
}

void WizardWindow::buildControls()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Webloom-网站创建向导2.0"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The window has one fixed size, the page plus the button row below it; every child is placed
    // by absolute geometry.
    setFixedSize(wizardClientSize());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("fraWizard"));
    m_pages->setGeometry(QRect(QPoint(0, 0), wizardPageSize()));
    m_welcome = makeWelcomePage(m_pages);
    m_projectPage = makeProjectPage(m_pages);
    // The template and pages panels go into plain page frames of index 2 and 4. Each is resized by
    // hand to fill its frame, because the frame has no layout.
    QWidget *templateFrame = makePageFrame(2, m_pages);
    m_templatePage = new TemplatePage(templateFrame);
    m_templatePage->resize(wizardPageSize());
    m_information = makeInformationPage(m_pages);
    QWidget *pagesFrame = makePageFrame(4, m_pages);
    m_pagesPanel = new PagesPanel(m_pageNameCounter, m_settings.programFolder, pagesFrame);
    m_pagesPanel->resize(wizardPageSize());
    m_destination = makeDestinationPage(m_pages);
    m_finish = makeFinishPage(m_pages);
    // This add order makes each page's stack index equal its WizardStep value, which showStep
    // relies on when it casts the step to an int.
    for (QWidget *page : {m_welcome.page, m_projectPage.page, templateFrame, m_information.page, pagesFrame,
             m_destination.page, m_finish.page})
        m_pages->addWidget(page);

    // Bands and buttons are created after the stack, so as later siblings they are drawn above it.
    m_header = makeHeaderBand(this);
    m_footer = makeFooterBand(this);
    m_buttons = makeButtonRow(this);

    connect(m_buttons.next, &QPushButton::clicked, this, &WizardWindow::next);
    connect(m_buttons.back, &QPushButton::clicked, this, &WizardWindow::back);
    connect(m_buttons.cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_buttons.about, &QPushButton::clicked, this, &WizardWindow::showAbout);
    // However the option changed (a click, the arrow keys, a screen
    // reader's action), its field and button follow it.
    connect(m_projectPage.options, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Only the newly checked option is acted on; the signal for the option being unchecked is
        // ignored, so each change runs chooseProjectOption once.
        if (checked)
            chooseProjectOption(id);
    });
    // Each browse button passes its own index: 0 for the new path and 1 for the load path.
    for (int i = 0; i < 2; ++i)
        connect(m_projectPage.browse[i], &QPushButton::clicked, this, [this, i] { browseProject(i); });
    connect(m_destination.browse, &QPushButton::clicked, this, &WizardWindow::browseDestination);
}

ProjectMode WizardWindow::projectMode() const
{
    // checkedId is -1 when nothing is checked, which falls to None just like id 0.
    switch (m_projectPage.options->checkedId()) {
    case 1:
        return ProjectMode::New;
    case 2:
        return ProjectMode::Load;
    default:
        return ProjectMode::None;
    }
}

// A lighter snapshot for validation: it records whether a template is chosen but not which one,
// and carries no page list.
WizardInput WizardWindow::input() const
{
    WizardInput in;
    in.mode = projectMode();
    in.loadProjectPath = m_projectPage.paths[1]->text();
    in.hasTemplate = m_templatePage->selectedIndex() >= 0;
    in.title = m_information.title->text();
    in.author = m_information.author->text();
    in.destination = m_destination.destination->text();
    return in;
}

SiteProject WizardWindow::project() const
{
    SiteProject project;
    project.mode = projectMode();
    project.newProjectPath = m_projectPage.paths[0]->text();
    project.loadProjectPath = m_projectPage.paths[1]->text();
    // With no template selected (index -1), the template fields stay empty.
    if (const qsizetype index = m_templatePage->selectedIndex(); index >= 0) {
        project.templateName = m_catalog.entries()[index].text;
        project.templateFolder = m_catalog.entries()[index].key;
    }
    project.title = m_information.title->text();
    project.author = m_information.author->text();
    project.destination = m_destination.destination->text();
    project.pages = m_pagesPanel->pages();
    return project;
}

void WizardWindow::next()
{
    // The flow decides whether the current step may be left. On refusal the user sees its message,
    // the focus goes to the field it names, and the step does not change.
    const StepCheck check = m_flow.checkLeaving(input());
    if (!check.outcome) {
        common::showWarning(this, check.outcome.message());
        focusField(check.focus, false);
        return;
    }
    switch (m_flow.step()) {
    case WizardStep::Project:
        // Only the load option reads a file on leaving the project step; a failed load keeps the
        // wizard on that step.
        if (projectMode() == ProjectMode::Load && !loadProject())
            return;
        break;
    case WizardStep::Destination:
        if (!generateSite())
            return;
        break;
    // Finish closes the window instead of advancing, so the flow is never advanced past this step.
    case WizardStep::Finish:
        finish();
        return;
    default:
        break;
    }
    m_flow.advance();
    showStep();
}

void WizardWindow::back()
{
    m_flow.goBack();
    showStep();
}

bool WizardWindow::loadProject()
{
    SiteProject loaded;
    // The result is seeded with the current template selection before the loader fills it in.
    if (const qsizetype index = m_templatePage->selectedIndex(); index >= 0) {
        loaded.templateName = m_catalog.entries()[index].text;
        loaded.templateFolder = m_catalog.entries()[index].key;
    }
    if (common::Outcome read = sitebuilder::loadProject(m_projectPage.paths[1]->text(), m_catalog, loaded);
        !read) {
        common::showWarning(this, read.message());
        focusField(WizardField::LoadProjectPath, false);
        return false;
    }
    // A template folder not in the catalog (index -1) leaves the list's selection as it was.
    // Title, author, destination and pages are replaced by the loaded values in every successful
    // load.
    if (const qsizetype index = m_catalog.indexOfKey(loaded.templateFolder); index >= 0)
        m_templatePage->selectTemplate(index);
    m_information.title->setText(loaded.title);
    m_information.author->setText(loaded.author);
    m_destination.destination->setText(loaded.destination);
    m_pagesPanel->setPages(loaded.pages);
    return true;
}

bool WizardWindow::generateSite()
{
    // The site is generated from the controls as they are now, including the pages edited on the
    // pages step.
    const SiteProject site = project();
    QStringList report;
    if (common::Outcome generated = sitebuilder::generateSite(site, report); !generated) {
        common::showWarning(this, generated.message());
        focusField(WizardField::Destination, false);
        return false;
    }
    // The report is shown whenever it has lines, even though generation succeeded.
    if (!report.isEmpty())
        showBuildReport(this, report);
    // The project file is written only after generation succeeds, and only for the new option. A
    // failed save still keeps the wizard on the destination step.
    if (site.mode == ProjectMode::New) {
        if (common::Outcome saved = saveProject(site, site.newProjectPath); !saved) {
            common::showWarning(this, saved.message());
            focusField(WizardField::Destination, false);
            return false;
        }
    }
    return true;
}

void WizardWindow::finish()
{
    // A failure to open the start page is reported, but the window still closes.
    if (m_finish.view->isChecked()) {
        if (const common::Outcome opened
            = common::openWithDefaultHandler(siteStartPage(m_destination.destination->text()));
            !opened)
            common::showWarning(this, opened.message());
    }
    close();
}

void WizardWindow::showStep()
{
    const WizardStep step = m_flow.step();
    // The step's numeric value is used directly as the stack index.
    m_pages->setCurrentIndex(static_cast<int>(step));
    const bool bands = m_flow.bandsVisible();
    m_header.band->setVisible(bands);
    m_footer->setVisible(bands);
    if (bands) {
        const HeaderText header = m_flow.header();
        m_header.title->setText(header.title);
        m_header.instruction->setText(header.instruction);
        // Raising keeps both bands above the stacked pages; the header's area overlaps the top of
        // the page area.
        m_footer->raise();
        m_header.band->raise();
    }
    m_buttons.back->setVisible(m_flow.backVisible());
    m_buttons.back->setEnabled(m_flow.backEnabled());
    m_buttons.next->setText(m_flow.nextCaption());
    // The finish picture is copied from the welcome picture, and only when the welcome picture has
    // one.
    if (step == WizardStep::Finish && m_welcome.picture->pixmap().isNull() == false)
        m_finish.picture->setPixmap(m_welcome.picture->pixmap());
    if (m_flow.selectsHomePage())
        m_pagesPanel->selectPage(0);

    // Enter presses Next: the focus must not be left in a box that would take
    // the key itself (an editor) or on a page that is no longer shown.
    switch (step) {
    case WizardStep::Project:
        // checkedButton is not null here, because option 0 starts checked and an exclusive group
        // keeps one option checked.
        m_projectPage.options->checkedButton()->setFocus();
        break;
    case WizardStep::Template:
        m_templatePage->list()->setFocus();
        break;
    case WizardStep::Pages:
        m_pagesPanel->focusPageList();
        break;
    case WizardStep::Welcome:
    case WizardStep::Finish:
        m_buttons.next->setFocus();
        break;
    default:
        // The remaining steps focus the field the flow names. After coming back, the caret goes to
        // the end of the box instead of the whole text being selected.
        focusField(m_flow.focusOnArrival(), m_flow.cameBack());
        break;
    }
}

void WizardWindow::focusField(WizardField field, bool caretAtEnd)
{
    QLineEdit *box = nullptr;
    // For the list field and None the function returns early, because there is no line edit to
    // focus or place a caret in.
    switch (field) {
    case WizardField::LoadProjectPath:
        box = m_projectPage.paths[1];
        break;
    case WizardField::Title:
        box = m_information.title;
        break;
    case WizardField::Destination:
        box = m_destination.destination;
        break;
    case WizardField::Templates:
        m_templatePage->list()->setFocus();
        return;
    case WizardField::None:
        return;
    }
    if (caretAtEnd)
        focusAtEnd(box);
    else
        box->setFocus();
}

void WizardWindow::chooseProjectOption(int index)
{
    for (int i = 0; i < 2; ++i) {
        // Example: id 2 disables row 0 (2 is not 1) and enables row 1 (2 equals 2), then focuses
        // the load box; id 0 disables both and focuses nothing.
        const bool enabled = index == i + 1;
        m_projectPage.paths[i]->setEnabled(enabled);
        m_projectPage.browse[i]->setEnabled(enabled);
    }
    if (index > 0)
        m_projectPage.paths[index - 1]->setFocus();
}

void WizardWindow::browseProject(int index)
{
    QLineEdit *box = m_projectPage.paths[index];
    // The open dialog starts in the folder of the current path, while the save dialog is given the
    // whole path as its suggested file.
    const QString start = QFileInfo(box->text()).absolutePath();
    // The dialog kind follows the checked option, not the index; each browse button is enabled
    // only with its own option checked, so the two agree.
    const QString chosen = projectMode() == ProjectMode::Load
        ? QFileDialog::getOpenFileName(this, QStringLiteral("Browse..."), start, kProjectFilter)
        : QFileDialog::getSaveFileName(this, QStringLiteral("Browse..."), box->text(), kProjectFilter);
    // A cancelled dialog leaves the box as it was.
    if (!chosen.isEmpty())
        box->setText(chosen);
    box->setFocus();
}

void WizardWindow::browseDestination()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("选择你要保存的地方。"), m_destination.destination->text());
    // A cancelled folder dialog returns an empty string, which leaves the destination unchanged.
    if (!chosen.isEmpty())
        m_destination.destination->setText(chosen);
    m_destination.destination->setFocus();
}

void WizardWindow::showAbout()
{
    AboutDialog about(this);
    about.exec();
}

void WizardWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the focused button, else the default one (Next); boxes
    // that use Enter themselves (the editors) never pass it on.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget *focused = focusWidget();
        auto *button = qobject_cast<QAbstractButton *>(focused);
        // Only push and tool buttons are pressed; a focused radio button or check box falls
        // through to Next.
        const bool pressable = qobject_cast<QPushButton *>(focused) || qobject_cast<QToolButton *>(focused);
        // A focused button that is hidden is not clicked; Enter then goes to Next, and does
        // nothing when Next is disabled.
        if (button && pressable && button->isVisible())
            button->click();
        else if (m_buttons.next->isEnabled())
            m_buttons.next->click();
        // Enter is consumed in every case, so it never reaches the base class.
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace sitebuilder
