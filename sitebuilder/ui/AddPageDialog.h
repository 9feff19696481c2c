#pragma once

#include <QDialog>
#include <QStringList>

#include "sitebuilder/core/AddPageRules.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolBar;

namespace sitebuilder {

// frmAdd: adds one page, blank, from an HTML file or from a predefined page.
// It proposes the counter's default name and refuses a page the site cannot
// take with a message, staying open; once accepted, pageName() and
// pageFile() say what to append (the file empty for a blank page).
class AddPageDialog : public QDialog {
    Q_OBJECT
public:
    AddPageDialog(PageNameCounter &counter, const QString &programFolder, QStringList existingNames,
        QWidget *parent = nullptr);

    AddMode mode() const { return m_mode; }
    QString pageName() const { return m_pageName; }
    QString pageFile() const { return m_pageFile; }

    // The tab buttons by key: Blank, Open, Template.
    void chooseTab(const QString &key);
    // The Add button.
    void tryAdd();
    // Browse for an existing page.
    void browse();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void fillPredefinedPages(const QString &programFolder);
    void placeNameRow(int topUnits);

    PageNameCounter &m_counter;
    QStringList m_existingNames;
    AddMode m_mode = AddMode::Blank;
    QString m_pageName;
    QString m_pageFile;

    QToolBar *m_tabs = nullptr; // tbrTabs
    QLabel *m_tabCaption = nullptr; // lblTab
    QLabel *m_fileLabel = nullptr; // lblFile
    QLineEdit *m_fileBox = nullptr; // txtFile
    QPushButton *m_browseButton = nullptr; // cmdBrowse
    QLabel *m_nameLabel = nullptr; // lblName
    QLineEdit *m_nameBox = nullptr; // txtName
    QListWidget *m_predefinedPages = nullptr; // lstPages
    QPushButton *m_addButton = nullptr; // cmdAdd
    QPushButton *m_cancelButton = nullptr; // cmdCancel
};

} // namespace sitebuilder
