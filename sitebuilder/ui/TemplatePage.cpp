/*
 * Builds the template choice page: an icon list of templates on the left, with a preview picture
 * and labelled author, website and description fields on the right. showCatalog keeps a copy of
 * the catalog and fills the list from it. Every selection change, whether by click, current row or
 * selectTemplate, goes through showDetails, which reads the entry at that index from the same
 * copy. An empty catalog shows a message over the preview area and leaves the detail fields
 * cleared.
 */
#include "sitebuilder/ui/TemplatePage.h"

#include <QLabel>
#include <QListWidget>

#include "common/Units.h"
#include "sitebuilder/core/TemplatePictures.h"
#include "sitebuilder/ui/LinkLabel.h"

namespace sitebuilder {

namespace {

// Places on the page, in form units (1/1440 inch).
namespace layout {
const QRect lstTemplates {120, 960, 2175, 3495};
const QRect picSelTemp {3360, 960, 2885, 2885};
// Each caption is 600 units wide and its value starts right after it: 2400 + 600 = 3000, and 4560
// + 600 = 5160.
const QRect Label7 {2400, 3960, 600, 240};
const QRect lblAuthor {3000, 3960, 1500, 240};
const QRect Label9 {4560, 3960, 600, 240};
const QRect lblWebsite {5160, 3960, 2160, 240};
const QRect Label8 {2400, 4200, 600, 240};
const QRect lblDescription {3000, 4200, 4320, 480};
} // namespace layout

// The text is made white through the palette's WindowText role, and the label is placed from form
// units.
QLabel *whiteLabel(const QString &text, const QRect &units, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(common::pixelsFromUnits(units));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

TemplatePage::TemplatePage(QWidget *parent)
    : QWidget(parent)
{
    m_templates = new QListWidget(this);
    m_templates->setObjectName(QStringLiteral("lstTemplates"));
    m_templates->setGeometry(common::pixelsFromUnits(layout::lstTemplates));
    m_templates->setViewMode(QListView::IconMode);
    m_templates->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
    m_templates->setResizeMode(QListView::Adjust);
    m_templates->setMovement(QListView::Static);
    m_templates->setWordWrap(true);
    // The page's instruction stands in front of the list; no label does.
    m_templates->setAccessibleName(QStringLiteral("网页模板"));
    // Clicking the item that is already current changes no row, so itemClicked refreshes the
    // details in that case. A click that does change the row shows them twice.
    connect(m_templates, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *item) { showDetails(m_templates->row(item)); });
    connect(m_templates, &QListWidget::currentRowChanged, this, [this](int row) { showDetails(row); });

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("picSelTemp"));
    m_preview->setGeometry(common::pixelsFromUnits(layout::picSelTemp));
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    whiteLabel(QStringLiteral("作者："), layout::Label7, this)->setObjectName(QStringLiteral("Label7"));
    m_author = whiteLabel(QString(), layout::lblAuthor, this);
    m_author->setObjectName(QStringLiteral("lblAuthor"));
    whiteLabel(QStringLiteral("网站："), layout::Label9, this)->setObjectName(QStringLiteral("Label9"));
    m_website = new LinkLabel(this);
    m_website->setObjectName(QStringLiteral("lblWebsite"));
    m_website->setGeometry(common::pixelsFromUnits(layout::lblWebsite));
    whiteLabel(QStringLiteral("描述："), layout::Label8, this)->setObjectName(QStringLiteral("Label8"));
    m_description = whiteLabel(QString(), layout::lblDescription, this);
    m_description->setObjectName(QStringLiteral("lblDescription"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The message takes the preview's rectangle and is shown only while the catalog is empty.
    m_nothingFound = whiteLabel(QStringLiteral("没有找到任何网页模板。"), layout::picSelTemp, this);
    m_nothingFound->setObjectName(QStringLiteral("lblNoTemplate"));
    m_nothingFound->setAlignment(Qt::AlignCenter);
    m_nothingFound->hide();
}

void TemplatePage::showCatalog(const TemplateCatalog &catalog)
{
    // The copy is stored before the list is cleared and refilled, so any row-change signal during
    // that reads the new entries.
    m_catalog = catalog;
    m_templates->clear();
    for (const TemplateEntry &entry : catalog.entries()) {
        auto *item = new QListWidgetItem(
            QIcon(QPixmap::fromImage(templateThumbnail(entry))), entry.text, m_templates);
        item->setData(Qt::UserRole, entry.key);
        item->setToolTip(entry.key);
    }
    m_nothingFound->setVisible(catalog.isEmpty());
    // Selects the first template, or -1, which clears every detail field.
    selectTemplate(catalog.isEmpty() ? -1 : 0);
}

void TemplatePage::selectTemplate(qsizetype index)
{
    // showDetails is called directly because setting the row that is already current emits no
    // signal.
    m_templates->setCurrentRow(int(index));
    showDetails(index);
}

qsizetype TemplatePage::selectedIndex() const
{
    return m_templates->currentRow();
}

void TemplatePage::showDetails(qsizetype index)
{
    // An index out of range, including -1, clears every field, including the link's address,
    // tooltip and accessible name.
    if (index < 0 || index >= m_catalog.entries().size()) {
        m_preview->clear();
        m_author->clear();
        m_website->clear();
        m_website->setAddress(QString());
        m_website->setToolTip(QString());
        m_website->setAccessibleName(QString());
        m_description->clear();
        return;
    }
    const TemplateDetails details = templateDetails(m_catalog.entries()[index]);
    // The preview shows from its top-left corner, unscaled.
    m_preview->setPixmap(QPixmap::fromImage(templatePreview(m_catalog.entries()[index])));
    m_author->setText(details.author);
    // A long address would run past the window's edge: it is cut in the
    // middle to the label's width, shown whole on pointing at it, and
    // opened whole.
    m_website->setText(m_website->fontMetrics().elidedText(details.url, Qt::ElideMiddle, m_website->width()));
    m_website->setAddress(details.url);
    m_website->setToolTip(details.url);
    // A screen reader reads the whole address, not the shortened caption.
    m_website->setAccessibleName(
        details.url.isEmpty() ? QString() : QStringLiteral("网站：%1").arg(details.url));
    m_description->setText(details.description);
    // The row holds one line; the whole text shows on pointing at it.
    m_description->setToolTip(details.description);
}

} // namespace sitebuilder
