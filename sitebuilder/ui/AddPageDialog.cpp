/*
 * Builds and runs the add-page dialog, with three tabs for a blank page, an existing HTML file or
 * a predefined page. Each toolbar tab calls chooseTab, which sets m_mode and decides which fields
 * are shown and where the name row sits. The Add button and a double-click in the list both call
 * tryAdd, which gathers the fields for m_mode and passes them to decideAdd. A refusal shows a
 * warning and keeps the dialog open; a success stores the name and file and accepts. The
 * constructor must call buildControls first, because every later step uses the widgets it creates.
 */
#include "sitebuilder/ui/AddPageDialog.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

#include "common/Application.h"
#include "common/FixedDialog.h"
#include "common/MessageBoxes.h"
#include "common/Units.h"
#include "sitebuilder/core/FileNames.h"
#include "sitebuilder/ui/FormToolbar.h"
#include "sitebuilder/ui/Pictures.h"
#include "sitebuilder/ui/TextBoxes.h"
#include "skin/AttachSkin.h"

namespace sitebuilder {

namespace {

// The dialog's places, in form units (1/1440 inch).
namespace layout {
const QSize client {6345, 3270};
const QRect tbrTabs {60, 25, 1095, 390};
const QRect lblTab {1320, 120, 3810, 210};
const QRect lblFile {240, 1005, 600, 285};
const QRect txtFile {840, 960, 3495, 285};
const QRect cmdBrowse {3200, 1320, 1125, 345};
const QRect lblName {240, 1350, 600, 285};
const QRect txtName {840, 1320, 3495, 285};
// The list covers the file and name rows, which is why the Template tab can leave those rows as
// they are under it.
const QRect lstPages {210, 570, 4215, 1935};
const QRect cmdAdd {3120, 2880, 1125, 345};
const QRect cmdCancel {4350, 2880, 1125, 345};
// The name row moves down below the file row on the Open tab.
constexpr int nameTopBlank = 1320;
// The name row sits 600 units lower on the Open tab, so the file row and Browse button fit above
// it.
constexpr int nameTopOpen = 1920;
// The label's top is this much below its box. On the Blank tab the box is at 1320 and the label at
// 1350, which is lblName's own top. On the Open tab they are at 1920 and 1950.
constexpr int labelBelowBox = 30;
} // namespace layout

const QString kPageFilter = QStringLiteral("HTML Files(*.htm,*.html) (*.htm *.html)");

struct TabRow {
    const char *key;
    const char *tooltip;
    const char *caption;
    AddMode mode;
};

// The order here must match the order in which buildControls adds the toolbar actions. chooseTab
// finds an action by the row's index in this array, and fillPredefinedPages disables action 2 as
// the Template tab.
const TabRow kTabs[] = {
    {"Blank", "新建网页", "创建一个空白页", AddMode::Blank},
    {"Open", "打开网页", "打开一个已经存在的页面", AddMode::ExistingFile},
    {"Template", "打开一个别的网页", "从一个预先定义的页面创建", AddMode::Predefined},
};

// Makes a label's text white, so it shows on the dialog's dark grey background.
void paintWhite(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
}

} // namespace

AddPageDialog::AddPageDialog(
    PageNameCounter &counter, const QString &programFolder, QStringList existingNames, QWidget *parent)
    : QDialog(parent)
    , m_counter(counter)
    , m_existingNames(std::move(existingNames))
{
    buildControls();
    attachSkin(this);
    // This needs m_tabs and m_predefinedPages to exist already, since an empty list disables the
    // Template action.
    fillPredefinedPages(programFolder);
    m_mode = AddMode::Blank;
    // The dialog opens on the Blank tab, so the counter's default name is offered straight away.
    m_nameBox->setText(m_counter.defaultName());
    m_nameBox->setFocus();
}

void AddPageDialog::buildControls()
{
    common::setUpFixedDialog(this, QStringLiteral("frmAdd"), QStringLiteral("添加子页"),
        common::pixelsFromUnits(layout::client), QColor(0x40, 0x40, 0x40));

    m_tabs = makeFormToolbar("tbrTabs", this);
    m_tabs->setGeometry(common::pixelsFromUnits(layout::tbrTabs));
    for (const TabRow &tab : kTabs) {
        const QString key = QLatin1String(tab.key);
        QAction *action = m_tabs->addAction(toolbarIcon(key), QString());
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf8(tab.tooltip));
        action->setCheckable(true);
        // The key is captured by value, so each action keeps its own row key after the loop ends.
        connect(action, &QAction::triggered, this, [this, key] { chooseTab(key); });
    }
    // The first action is Blank, which agrees with the starting m_mode and with the caption set
    // just below.
    m_tabs->actions().first()->setChecked(true);

    m_tabCaption = new QLabel(QStringLiteral("创建一个空白页"), this);
    m_tabCaption->setObjectName(QStringLiteral("lblTab"));
    m_tabCaption->setGeometry(common::pixelsFromUnits(layout::lblTab));
    QFont bold = m_tabCaption->font();
    bold.setBold(true);
    m_tabCaption->setFont(bold);
    paintWhite(m_tabCaption);

    m_fileLabel = new QLabel(QStringLiteral("文件："), this);
    m_fileLabel->setObjectName(QStringLiteral("lblFile"));
    m_fileLabel->setGeometry(common::pixelsFromUnits(layout::lblFile));
    m_fileBox = new QLineEdit(this);
    m_fileBox->setObjectName(QStringLiteral("txtFile"));
    m_fileBox->setGeometry(common::pixelsFromUnits(layout::txtFile));
    m_browseButton = new QPushButton(QStringLiteral("浏  览"), this);
    m_browseButton->setObjectName(QStringLiteral("cmdBrowse"));
    m_browseButton->setGeometry(common::pixelsFromUnits(layout::cmdBrowse));
    // Browse and Cancel are not auto-default. Without this, either one could take Enter when it
    // has focus, and Enter would no longer go to Add, the default button.
    m_browseButton->setAutoDefault(false);
    m_nameLabel = new QLabel(QStringLiteral("名称："), this);
    m_nameLabel->setObjectName(QStringLiteral("lblName"));
    m_nameLabel->setGeometry(common::pixelsFromUnits(layout::lblName));
    m_nameBox = new QLineEdit(this);
    m_nameBox->setObjectName(QStringLiteral("txtName"));
    m_nameBox->setGeometry(common::pixelsFromUnits(layout::txtName));
    for (QLabel *label : {m_fileLabel, m_nameLabel})
        paintWhite(label);
    selectWholeTextOnFocus(m_fileBox);
    selectWholeTextOnFocus(m_nameBox);

    m_predefinedPages = new QListWidget(this);
    m_predefinedPages->setObjectName(QStringLiteral("lstPages"));
    m_predefinedPages->setGeometry(common::pixelsFromUnits(layout::lstPages));
    m_predefinedPages->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_predefinedPages->setIconSize(QSize(16, 16));

    m_addButton = new QPushButton(QStringLiteral("添  加"), this);
    m_addButton->setObjectName(QStringLiteral("cmdAdd"));
    m_addButton->setGeometry(common::pixelsFromUnits(layout::cmdAdd));
    m_addButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("取  消"), this);
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    m_cancelButton->setGeometry(common::pixelsFromUnits(layout::cmdCancel));
    m_cancelButton->setAutoDefault(false);

    // The dialog starts in its Blank layout, so only the name row is shown.
    for (QWidget *hidden :
        std::initializer_list<QWidget *> {m_fileLabel, m_fileBox, m_browseButton, m_predefinedPages})
        hidden->hide();
    connect(m_browseButton, &QPushButton::clicked, this, &AddPageDialog::browse);
    connect(m_addButton, &QPushButton::clicked, this, &AddPageDialog::tryAdd);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_predefinedPages, &QListWidget::itemDoubleClicked, this, &AddPageDialog::tryAdd);
}

void AddPageDialog::fillPredefinedPages(const QString &programFolder)
{
    const QIcon icon = toolbarIcon(QStringLiteral("Template"));
    for (const QString &path : predefinedPages(programFolder)) {
        auto *item = new QListWidgetItem(icon, QFileInfo(path).fileName(), m_predefinedPages);
        // The list shows only the file name, but the item keeps the full path, which tryAdd reads
        // back.
        item->setData(Qt::UserRole, path);
    }
    // Nothing to choose from: the tab would lead nowhere.
    if (m_predefinedPages->count() == 0)
        m_tabs->actions().at(2)->setEnabled(false);
}

void AddPageDialog::placeNameRow(int topUnits)
{
    // Only the vertical position changes; the x set by buildControls stays.
    m_nameBox->move(m_nameBox->x(), common::pixelsFromUnits(topUnits));
    m_nameLabel->move(m_nameLabel->x(), common::pixelsFromUnits(topUnits + layout::labelBelowBox));
}

void AddPageDialog::chooseTab(const QString &key)
{
    const TabRow *row = nullptr;
    for (const TabRow &tab : kTabs) {
        // Every action is set checked or unchecked, so exactly one tab looks pressed when the key
        // matches a row.
        m_tabs->actions().at(&tab - kTabs)->setChecked(key == QLatin1String(tab.key));
        if (key == QLatin1String(tab.key))
            row = &tab;
    }
    // An unknown key or a disabled tab leaves the mode and fields unchanged.
    if (!row || !m_tabs->actions().at(row - kTabs)->isEnabled())
        return;
    m_tabCaption->setText(QString::fromUtf8(row->caption));
    m_mode = row->mode;
    switch (row->mode) {
    case AddMode::Blank:
        for (QWidget *w :
            std::initializer_list<QWidget *> {m_fileLabel, m_fileBox, m_browseButton, m_predefinedPages})
            w->hide();
        m_nameLabel->show();
        m_nameBox->show();
        placeNameRow(layout::nameTopBlank);
        m_nameBox->setFocus();
        break;
    case AddMode::ExistingFile:
        m_predefinedPages->hide();
        for (QWidget *w :
            std::initializer_list<QWidget *> {m_fileLabel, m_fileBox, m_browseButton, m_nameLabel, m_nameBox})
            w->show();
        placeNameRow(layout::nameTopOpen);
        m_fileBox->setFocus();
        break;
    case AddMode::Predefined:
        // The list lies over the other fields, which stay as they were.
        m_predefinedPages->show();
        m_predefinedPages->raise();
        // Row 0 is selected at once, so pressing Add straight away takes the first predefined
        // page.
        m_predefinedPages->setCurrentRow(0);
        m_predefinedPages->setFocus();
        break;
    }
}

void AddPageDialog::browse()
{
    const QString file
        = QFileDialog::getOpenFileName(this, QStringLiteral("Browse..."), QString(), kPageFilter);
    // An empty result means the file dialog was cancelled; the fields keep their text.
    if (file.isEmpty())
        return;
    m_fileBox->setText(file);
    // The page name is taken from baseName of the chosen file, replacing what was typed before.
    m_nameBox->setText(baseName(file));
    focusAtEnd(m_nameBox);
}

void AddPageDialog::tryAdd()
{
    AddRequest request;
    request.mode = m_mode;
    // In Predefined mode the name box is ignored and only the selected item's path is sent. With
    // no current item, request.file stays empty and decideAdd judges that case.
    if (m_mode == AddMode::Predefined) {
        if (const QListWidgetItem *item = m_predefinedPages->currentItem())
            request.file = item->data(Qt::UserRole).toString();
    } else {
        request.name = m_nameBox->text();
        // On the Blank tab any text left in the hidden file box from the Open tab is not sent.
        request.file = m_mode == AddMode::ExistingFile ? m_fileBox->text() : QString();
    }
    const AddDecision decision = decideAdd(request, m_existingNames, m_counter);
    if (!decision.outcome) {
        common::showWarning(this, decision.outcome.message());
        // The name box gets focus only while it is shown, since it is hidden on the
        // Blank-to-Predefined path only when never shown.
        if (decision.focus == AddField::Name && m_nameBox->isVisible())
            m_nameBox->setFocus();
        else if (decision.focus == AddField::File)
            m_fileBox->setFocus();
        return;
    }
    m_pageName = decision.name;
    m_pageFile = decision.file;
    accept();
}

void AddPageDialog::keyPressEvent(QKeyEvent *event)
{
    // Esc belongs to the Browse button while it is shown; otherwise it
    // closes the dialog as usual.
    if (event->key() == Qt::Key_Escape && m_browseButton->isVisible()) {
        m_browseButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace sitebuilder
