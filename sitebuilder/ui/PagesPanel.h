#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include "common/Outcome.h"
#include "sitebuilder/core/SiteProject.h"

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QStackedWidget;
class QToolBar;

namespace sitebuilder {

class PageEditor;
class PageNameCounter;

// The pages page, fraWizard(4): the page list with Add and Delete above it,
// and one editor per page behind a formatting toolbar. The editor at list
// position i holds page i; position 0 is the home page, which is never
// deleted.
class PagesPanel : public QWidget {
    Q_OBJECT
public:
    PagesPanel(PageNameCounter &counter, QString programFolder, QWidget *parent = nullptr);

    int pageCount() const;
    QStringList pageNames() const;
    PageEditor *editor(int position) const;
    int selectedPosition() const;

    // SelectPage: selects a list entry and brings its editor to the front.
    void selectPage(int position);
    // Puts the keyboard focus in the page list, where Enter goes on to the
    // next wizard page instead of into an editor.
    void focusPageList();
    // AppendPage: a new page at the end, loaded from the file when one is
    // given; the new page becomes the selected one.
    common::Outcome appendPage(const QString &name, const QString &file);
    void appendPageWithHtml(const QString &name, const QString &html);
    // DeletePage: asks first, naming the page.
    void deleteSelectedPage();
    // Removes a page without asking; the pages behind move up with their HTML.
    void removePage(int position);

    // The pages with their current HTML (waits for every editor's answer).
    QList<SitePage> pages() const;
    // Replaces every page: the home page's document and the user pages.
    void setPages(const QList<SitePage> &pages);

    // Opens the add-page dialog.
    void addPage();

    QAction *toolbarAction(const QString &key) const;

private:
    void buildPageButtons(); // tbrMenu
    void buildFormatButtons(); // tbrEdit
    void runFormatting(const QString &key);
    void showStates(const QMap<QString, bool> &states);
    PageEditor *createEditor();
    // The line over the editor saying that the page in front holds scripts.
    void showScriptNote();

    PageNameCounter &m_counter;
    QString m_programFolder;
    QToolBar *m_pageButtons = nullptr; // tbrMenu
    QListWidget *m_pageList = nullptr; // lstMenu
    QToolBar *m_formatButtons = nullptr; // tbrEdit
    QStackedWidget *m_editors = nullptr; // dhePage
    QLabel *m_scriptNote = nullptr;
    QFrame *m_focusMark = nullptr; // over the toolbar button with the focus
    QMap<QString, QAction *> m_actions; // by button key
};

} // namespace sitebuilder
