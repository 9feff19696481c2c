#pragma once

#include <QWidget>

#include "sitebuilder/core/AddPageRules.h"
#include "sitebuilder/core/SiteProject.h"
#include "sitebuilder/core/TemplateCatalog.h"
#include "sitebuilder/core/WizardFlow.h"
#include "sitebuilder/ui/WizardPages.h"

class QStackedWidget;

namespace sitebuilder {

class PagesPanel;
class TemplatePage;

// Where the wizard finds its data and its defaults.
struct WizardSettings {
    QString programFolder; // templates/, pages/ and hand.cur beside it
    QString desktopFolder;
    QString loginName;
};

// frmMain: the seven-page wizard. The page order, checks and texts come from
// WizardFlow; this window shows them, does each page's work (load a project,
// generate the site, save the project) and reports a failure as a message,
// staying on its page with everything typed kept.
class WizardWindow : public QWidget {
    Q_OBJECT
public:
    explicit WizardWindow(const WizardSettings &settings, QWidget *parent = nullptr);

    WizardStep step() const { return m_flow.step(); }
    PagesPanel *pagesPanel() const { return m_pagesPanel; }
    TemplatePage *templatePage() const { return m_templatePage; }

    // The buttons' handlers.
    void next();
    void back();
    void showAbout();

    // The project as the controls hold it, pages with their current HTML.
    SiteProject project() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void showStep();
    void focusField(WizardField field, bool caretAtEnd);
    void chooseProjectOption(int index);
    void browseProject(int index);
    void browseDestination();
    bool loadProject();
    bool generateSite();
    void finish();
    WizardInput input() const;
    ProjectMode projectMode() const;

    WizardSettings m_settings;
    WizardFlow m_flow;
    TemplateCatalog m_catalog;
    PageNameCounter m_pageNameCounter;

    QStackedWidget *m_pages = nullptr; // fraWizard
    HeaderBand m_header; // fraTop
    QFrame *m_footer = nullptr; // fraBottom
    WelcomePage m_welcome;
    ProjectPage m_projectPage;
    TemplatePage *m_templatePage = nullptr;
    InformationPage m_information;
    PagesPanel *m_pagesPanel = nullptr;
    DestinationPage m_destination;
    FinishPage m_finish;
    ButtonRow m_buttons;
};

} // namespace sitebuilder
