/*
 * Builds the pages panel: a list of page names, a stack of page editors kept in step with the list
 * position by position, and two toolbars. The list's current row decides which editor is in front
 * and whether Delete is enabled. The formatting buttons show the states last reported by the
 * editor in front, and they send browser editing commands to that editor, asking through a dialog
 * first for links, pictures and fonts. Pages are added at the end and removed only from position 1
 * onward, so the home page and its editor always stay at row 0.
 */
#include "sitebuilder/ui/PagesPanel.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QToolBar>
#include <QUrl>

#include "common/MessageBoxes.h"
#include "common/Units.h"
#include "sitebuilder/core/AddPageRules.h"
#include "sitebuilder/core/LocalFiles.h"
#include "sitebuilder/core/PageFile.h"
#include "sitebuilder/ui/AddPageDialog.h"
#include "sitebuilder/ui/EditorDialogs.h"
#include "sitebuilder/ui/FormToolbar.h"
#include "sitebuilder/ui/PageEditor.h"
#include "sitebuilder/ui/Pictures.h"

namespace sitebuilder {

namespace {

// Places on the page, in form units (1/1440 inch).
namespace layout {
const QRect tbrMenu {120, 915, 735, 390};
const QRect lstMenu {120, 1320, 1800, 3135};
const QRect tbrEdit {2040, 915, 4455, 390};
// Shape1 encloses this rectangle: it spans 1935 to 7350 across against 1950 to 7305, and 1320 down
// against 1350, with both ending at 4455. The frame built from Shape1 therefore outlines the
// editor stack.
const QRect dhePage {1950, 1350, 5355, 3105};
const QRect Shape1 {1935, 1320, 5415, 3135};
} // namespace layout

const QColor kEditorBorder {0x7F, 0x9D, 0xB9};

// Check and Group buttons are both checkable and are both set from the editor's reported states.
// Plain buttons are not checkable and open dialogs. A Separator entry only adds a toolbar
// separator.
enum class ButtonStyle { Check, Group, Plain, Separator };

// Separator entries leave key, tooltip and command null.
struct FormatButton {
    const char *key;
    const char *tooltip;
    ButtonStyle style;
    const char *command; // the browser's editing command; empty for the dialogs
};

// tbrEdit, in order.
const FormatButton kFormatButtons[] = {
    {"Bold", "粗", ButtonStyle::Check, "bold"},
    {"Italic", "斜", ButtonStyle::Check, "italic"},
    {"Underline", "加下划线", ButtonStyle::Check, "underline"},
    {nullptr, nullptr, ButtonStyle::Separator, nullptr},
    {"Left", "左对齐", ButtonStyle::Group, "justifyLeft"},
    {"Center", "中对齐", ButtonStyle::Group, "justifyCenter"},
    {"Right", "右对齐", ButtonStyle::Group, "justifyRight"},
    {nullptr, nullptr, ButtonStyle::Separator, nullptr},
    {"Ordered", "数字列表", ButtonStyle::Check, "insertOrderedList"},
    {"Unordered", "图块列表", ButtonStyle::Check, "insertUnorderedList"},
    {nullptr, nullptr, ButtonStyle::Separator, nullptr},
    {"Hyperlink", "超级链接", ButtonStyle::Plain, ""},
    {"Image", "添加图片", ButtonStyle::Plain, ""},
    {nullptr, nullptr, ButtonStyle::Separator, nullptr},
    {"Font", "添加文字", ButtonStyle::Plain, ""},
};

// The buttons show pictures only; a screen reader reads the tooltip's words
// as the button's name. Toolbars leave their buttons out of the Tab order;
// these are the page's only way to format, so Tab reaches each of them.
void makeReachable(QToolBar *toolbar, QAction *action)
{
    action->setText(action->toolTip());
    // widgetForAction gives null when the action has no button on this toolbar; the button's name
    // and focus are then left alone.
    if (QWidget *button = toolbar->widgetForAction(action)) {
        button->setAccessibleName(action->toolTip());
        button->setFocusPolicy(Qt::TabFocus);
    }
}

// Searches kFormatButtons in order and skips separators by their null key. An unknown key gives
// nullptr, which makes runFormatting do nothing.
const FormatButton *formatButton(const QString &key)
{
    for (const FormatButton &button : kFormatButtons) {
        if (button.key && key == QLatin1String(button.key))
            return &button;
    }
    return nullptr;
}

} // namespace

PagesPanel::PagesPanel(PageNameCounter &counter, QString programFolder, QWidget *parent)
    : QWidget(parent)
    , m_counter(counter)
    , m_programFolder(std::move(programFolder))
{
    // Sibling widgets created later are drawn over earlier ones. The border is created first, so
    // the list and the editor stack cover it, and only its 1 px edge shows around them.
    auto *border = new QFrame(this);
    border->setObjectName(QStringLiteral("Shape1"));
    border->setGeometry(common::pixelsFromUnits(layout::Shape1));
    border->setStyleSheet(QStringLiteral("#Shape1 { border: 1px solid %1; }").arg(kEditorBorder.name()));

    // Created in the order Tab visits them: the page buttons, the list, the
    // formatting buttons, the editor.
    buildPageButtons();
    m_pageList = new QListWidget(this);
    m_pageList->setObjectName(QStringLiteral("lstMenu"));
    // No label stands in front of the list: a screen reader names it so.
    m_pageList->setAccessibleName(QStringLiteral("网页列表"));
    m_pageList->setGeometry(common::pixelsFromUnits(layout::lstMenu));
    buildFormatButtons();
    m_editors = new QStackedWidget(this);
    m_editors->setObjectName(QStringLiteral("dhePage"));
    m_editors->setGeometry(common::pixelsFromUnits(layout::dhePage));
    // Over the editor's top edge while the page in front holds scripts.
    m_scriptNote = new QLabel(
        QStringLiteral("此网页含有脚本：编辑时不运行，但会保留在生成的网站中，在浏览器中会运行。"), this);
    m_scriptNote->setObjectName(QStringLiteral("lblScripts"));
    m_scriptNote->setStyleSheet(
        QStringLiteral("#lblScripts { background: #FFF3B0; color: black; padding: 1px 4px; }"));
    // The note is laid over the stack's top edge and is as tall as its size hint. showScriptNote
    // pushes the stack down by this height while the note is shown.
    m_scriptNote->setGeometry(
        m_editors->x(), m_editors->y(), m_editors->width(), m_scriptNote->sizeHint().height());
    m_scriptNote->hide();
    connect(m_editors, &QStackedWidget::currentChanged, this, &PagesPanel::showScriptNote);
    // The toolbars' buttons draw no focus of their own: a dotted frame over
    // the one that has it shows where Tab went.
    m_focusMark = new QFrame(this);
    m_focusMark->setObjectName(QStringLiteral("toolbarFocus"));
    m_focusMark->setStyleSheet(
        QStringLiteral("#toolbarFocus { border: 1px dotted white; background: transparent; }"));
    // Clicks pass through the mark to the button beneath it.
    m_focusMark->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_focusMark->hide();
    // focusChanged is application-wide. The mark shows only when the newly focused widget is a
    // direct child of one of the two toolbars. mapTo converts the button's corner into panel
    // coordinates. When focus goes anywhere else, or to nothing, the mark hides.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        const bool onToolbar
            = now && (now->parentWidget() == m_pageButtons || now->parentWidget() == m_formatButtons);
        if (onToolbar) {
            m_focusMark->setGeometry(QRect(now->mapTo(this, QPoint(0, 0)), now->size()));
            m_focusMark->raise();
        }
        m_focusMark->setVisible(onToolbar);
    });

    connect(m_pageList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row 0, the home page, and row -1, no selection, both disable Delete.
        m_actions.value(QStringLiteral("Delete"))->setEnabled(row > 0);
        if (row >= 0 && row < m_editors->count()) {
            m_editors->setCurrentIndex(row);
            // The toolbar shows the page in front, as it last reported.
            if (!editor(row)->commandStates().isEmpty())
                showStates(editor(row)->commandStates());
        }
    });
    // The home page is created here and is never removed, so position 0 always has both a list
    // entry and an editor.
    m_pageList->addItem(kHomePageName);
    m_editors->addWidget(createEditor());
    selectPage(0);
}

void PagesPanel::buildPageButtons()
{
    m_pageButtons = makeFormToolbar("tbrMenu", this);
    m_pageButtons->setGeometry(common::pixelsFromUnits(layout::tbrMenu));
    QAction *add
        = m_pageButtons->addAction(toolbarIcon(QStringLiteral("Add")), QString(), this, &PagesPanel::addPage);
    add->setObjectName(QStringLiteral("Add"));
    add->setToolTip(QStringLiteral("添加新网页"));
    QAction *remove = m_pageButtons->addAction(
        toolbarIcon(QStringLiteral("Delete")), QString(), this, &PagesPanel::deleteSelectedPage);
    remove->setObjectName(QStringLiteral("Delete"));
    remove->setToolTip(QStringLiteral("删除这个网页"));
    // Registered by key, so the row handler, selectPage and toolbarAction can reach them.
    m_actions.insert(QStringLiteral("Add"), add);
    m_actions.insert(QStringLiteral("Delete"), remove);
    makeReachable(m_pageButtons, add);
    makeReachable(m_pageButtons, remove);
}

void PagesPanel::buildFormatButtons()
{
    m_formatButtons = makeFormToolbar("tbrEdit", this);
    m_formatButtons->setGeometry(common::pixelsFromUnits(layout::tbrEdit));
    for (const FormatButton &button : kFormatButtons) {
        if (button.style == ButtonStyle::Separator) {
            m_formatButtons->addSeparator();
            continue;
        }
        const QString key = QLatin1String(button.key);
        QAction *action = m_formatButtons->addAction(toolbarIcon(key), QString());
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf8(button.tooltip));
        action->setCheckable(button.style != ButtonStyle::Plain);
        // The key is captured by value, so each lambda keeps its own key after the loop moves on.
        connect(action, &QAction::triggered, this, [this, key] { runFormatting(key); });
        m_actions.insert(key, action);
        makeReachable(m_formatButtons, action);
    }
    // Left starts checked before any editor reports its states.
    m_actions.value(QStringLiteral("Left"))->setChecked(true);
}

QAction *PagesPanel::toolbarAction(const QString &key) const
{
    return m_actions.value(key);
}

PageEditor *PagesPanel::createEditor()
{
    auto *editor = new PageEditor(m_editors);
    editor->setObjectName(QStringLiteral("dhePage"));
    // The editor is the sender, so this connection ends when the editor is destroyed.
    connect(editor, &PageEditor::displayChanged, this, [this, editor](const QMap<QString, bool> &states) {
        // Only the page in front drives the toolbar.
        if (m_editors->currentWidget() == editor)
            showStates(states);
    });
    return editor;
}

void PagesPanel::showStates(const QMap<QString, bool> &states)
{
    // Only Check and Group buttons are set. A command missing from states reads as false, since
    // QMap::value defaults to false. For example, states {bold: true} check Bold and uncheck
    // Italic, Left and every other checkable button.
    for (const FormatButton &button : kFormatButtons) {
        if (button.style == ButtonStyle::Check || button.style == ButtonStyle::Group)
            m_actions.value(QLatin1String(button.key))
                ->setChecked(states.value(QLatin1String(button.command)));
    }
}

void PagesPanel::runFormatting(const QString &key)
{
    const FormatButton *button = formatButton(key);
    PageEditor *target = editor(selectedPosition());
    // With no row selected, selectedPosition is -1 and the stack has no widget there. The cast
    // then gives null and nothing runs.
    if (!button || !target)
        return;
    if (button->style != ButtonStyle::Plain) {
        // The button shows the editor's answer, not its own click.
        m_actions.value(key)->setChecked(target->commandStates().value(QLatin1String(button->command)));
        target->execCommand(QLatin1String(button->command));
    } else if (key == QLatin1String("Hyperlink")) {
        if (const auto address = askLinkAddress(this))
            target->execCommand(QStringLiteral("createLink"), *address);
    } else if (key == QLatin1String("Image")) {
        if (const auto address = askPictureAddress(this))
            target->execCommand(QStringLiteral("insertImage"), *address);
    } else if (key == QLatin1String("Font")) {
        // Each choice in the font dialog is applied only when it is set, so one dialog can send up
        // to three commands, in the order family, size, colour. The colour goes as #rrggbb.
        if (const auto font = askFont(this)) {
            if (!font->family.isEmpty())
                target->execCommand(QStringLiteral("fontName"), font->family);
            if (font->size > 0)
                target->execCommand(QStringLiteral("fontSize"), QString::number(font->size));
            if (font->colour.isValid())
                target->execCommand(QStringLiteral("foreColor"), font->colour.name());
        }
    }
}

int PagesPanel::pageCount() const
{
    return m_pageList->count();
}

QStringList PagesPanel::pageNames() const
{
    QStringList names;
    for (int i = 0; i < m_pageList->count(); ++i)
        names.append(m_pageList->item(i)->text());
    return names;
}

PageEditor *PagesPanel::editor(int position) const
{
    return qobject_cast<PageEditor *>(m_editors->widget(position));
}

int PagesPanel::selectedPosition() const
{
    return m_pageList->currentRow();
}

// Setting the stack and Delete here repeats the row handler's work, because setting the current
// row to the row already selected emits nothing.
void PagesPanel::selectPage(int position)
{
    m_pageList->setCurrentRow(position);
    // Selecting the row already selected brings no signal: refresh anyway.
    m_actions.value(QStringLiteral("Delete"))->setEnabled(position > 0);
    if (position >= 0 && position < m_editors->count())
        m_editors->setCurrentIndex(position);
    showScriptNote();
}

// While the page in front holds scripts, the stack's top moves down by the note's height and its
// bottom stays put. For example, with a 20 px note and an area top of 90, the stack starts at 110.
// The rectangle is rebuilt from the layout on each call, so repeated calls do not keep shrinking
// it.
void PagesPanel::showScriptNote()
{
    const PageEditor *shown = editor(m_editors->currentIndex());
    const bool scripts = shown && shown->holdsScripts();
    const QRect area = common::pixelsFromUnits(layout::dhePage);
    const int noteHeight = m_scriptNote->height();
    m_editors->setGeometry(scripts ? area.adjusted(0, noteHeight, 0, 0) : area);
    m_scriptNote->setVisible(scripts);
    m_scriptNote->raise();
}

void PagesPanel::focusPageList()
{
    m_pageList->setFocus();
}

common::Outcome PagesPanel::appendPage(const QString &name, const QString &file)
{
    QString html;
    if (!file.isEmpty()) {
        // A read failure returns before an editor is made, so the list and the stack stay
        // unchanged.
        if (common::Outcome read = readPageDocument(file, html); !read)
            return read;
        // Its pictures beside it are taken into the site with the page.
        html = anchorPictures(html, QFileInfo(file).absolutePath());
    }
    PageEditor *page = createEditor();
    if (!file.isEmpty())
        page->setDocumentHtml(html, QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    // The editor joins the stack before the name joins the list, so any row that becomes current
    // already has its editor.
    m_editors->addWidget(page);
    m_pageList->addItem(name);
    selectPage(m_pageList->count() - 1);
    return common::Outcome::success();
}

void PagesPanel::appendPageWithHtml(const QString &name, const QString &html)
{
    PageEditor *page = createEditor();
    page->setDocumentHtml(html);
    m_editors->addWidget(page);
    m_pageList->addItem(name);
    selectPage(m_pageList->count() - 1);
}

void PagesPanel::deleteSelectedPage()
{
    const int position = selectedPosition();
    // Covers both the home page and no selection.
    if (position <= 0)
        return;
    const QString name = m_pageList->item(position)->text();
    if (!common::askYesNo(window(), QStringLiteral("确实要删除网页“%1”吗？").arg(name)))
        return;
    removePage(position);
}

void PagesPanel::removePage(int position)
{
    if (position <= 0 || position >= m_pageList->count())
        return;
    // The editor leaves the stack and the name leaves the list at the same position, so the pages
    // behind both move up by one and stay aligned. deleteLater defers the editor's destruction to
    // the event loop. takeItem hands the item back to the caller, so it is deleted here.
    QWidget *gone = m_editors->widget(position);
    m_editors->removeWidget(gone);
    gone->deleteLater();
    delete m_pageList->takeItem(position);
    selectPage(0);
}

QList<SitePage> PagesPanel::pages() const
{
    // Each documentHtml call waits for its own editor in turn, so this call returns only after
    // every page has answered.
    QList<SitePage> result;
    for (int i = 0; i < pageCount(); ++i)
        result.append(SitePage {m_pageList->item(i)->text(), editor(i)->documentHtml()});
    return result;
}

void PagesPanel::setPages(const QList<SitePage> &pages)
{
    // Removing from the end avoids shifting the pages that are still to be removed.
    while (pageCount() > 1)
        removePage(pageCount() - 1);
    // An empty list leaves just the home page, with its current document.
    if (pages.isEmpty())
        return;
    // The home page takes the first document, but its list name is left unchanged.
    editor(0)->setDocumentHtml(pages.first().document);
    for (qsizetype i = 1; i < pages.size(); ++i)
        appendPageWithHtml(pages[i].name, pages[i].document);
    // Replacing editor 0's document may change whether it holds scripts without the current index
    // changing, so the note is refreshed here.
    showScriptNote();
}

void PagesPanel::addPage()
{
    // The dialog receives the existing names along with the shared counter. If it is cancelled,
    // nothing changes, and a failed append is shown as a warning.
    AddPageDialog dialog(m_counter, m_programFolder, pageNames(), window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (common::Outcome added = appendPage(dialog.pageName(), dialog.pageFile()); !added)
        common::showWarning(window(), added.message());
}

} // namespace sitebuilder
