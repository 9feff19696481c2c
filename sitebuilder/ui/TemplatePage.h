#pragma once

#include <QWidget>

#include "sitebuilder/core/TemplateCatalog.h"

class QLabel;
class QListWidget;

namespace sitebuilder {

class LinkLabel;

// The template page, fraWizard(2): the catalog as thumbnails, and the large
// preview, author, web address and description of the entry clicked.
class TemplatePage : public QWidget {
    Q_OBJECT
public:
    explicit TemplatePage(QWidget *parent = nullptr);

    // fillCatalog's display part: one item per entry, the first selected.
    void showCatalog(const TemplateCatalog &catalog);
    // ShowTemplate: selects the entry and shows its details; -1 selects none.
    void selectTemplate(qsizetype index);
    qsizetype selectedIndex() const;
    QListWidget *list() const { return m_templates; }

private:
    void showDetails(qsizetype index);

    TemplateCatalog m_catalog;
    QListWidget *m_templates = nullptr; // lstTemplates
    QLabel *m_preview = nullptr; // picSelTemp
    QLabel *m_author = nullptr; // lblAuthor
    LinkLabel *m_website = nullptr; // lblWebsite
    QLabel *m_description = nullptr; // lblDescription
    QLabel *m_nothingFound = nullptr;
};

} // namespace sitebuilder
