#include "launcher/ui/FolderView.h"

#include <QFileIconProvider>
#include <QKeyEvent>

namespace launcher {

namespace {

QIcon iconFor(const FolderEntry &entry)
{
    static const QFileIconProvider provider;
    if (entry.kind == FolderEntry::Kind::Up)
        return provider.icon(QAbstractFileIconProvider::Folder);
    const QIcon own = provider.icon(QFileInfo(entry.path));
    return entry.iconName.isEmpty() ? own : QIcon::fromTheme(entry.iconName, own);
}

QString kindText(const FolderEntry &entry)
{
    QString text;
    switch (entry.kind) {
    case FolderEntry::Kind::Up:
        return QStringLiteral("回到上一级文件夹");
    case FolderEntry::Kind::Folder:
        text = QStringLiteral("文件夹");
        break;
    case FolderEntry::Kind::LauncherEntry:
        text = QStringLiteral("程序");
        break;
    case FolderEntry::Kind::File:
        text = QStringLiteral("文件");
        break;
    }
    if (entry.leadsOutside)
        text += QStringLiteral("（链接到本文件夹之外，用默认程序打开）");
    return text;
}

} // namespace

FolderView::FolderView(const QString &name, QWidget *parent)
    : QListWidget(parent)
{
    // Outside a desktop session Qt knows no icon theme; the desktop's usual
    // one then gives the entries their icons.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    setObjectName(name);
    setAccessibleName(QStringLiteral("电脑工具文件夹"));
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setIconSize(QSize(32, 32));
    setGridSize(QSize(88, 72));
    setSpacing(2);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setTabKeyNavigation(false);
    // One click opens, as a link in a page would.
    // Acted on after the click is through: browsing replaces the items.
    connect(
        this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { activateRow(row(item)); },
        Qt::QueuedConnection);
}

void FolderView::showFolder(const QString &folder)
{
    m_root = folder;
    browse(folder);
}

void FolderView::browse(const QString &folder)
{
    m_folder = folder;
    m_pending = !isVisible();
    if (!m_pending)
        fill();
}

void FolderView::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    if (std::exchange(m_pending, false))
        fill();
}

void FolderView::fill()
{
    m_entries = folderEntries(m_folder, m_root);
    clear();
    for (const FolderEntry &entry : m_entries) {
        auto *item = new QListWidgetItem(iconFor(entry), entry.name, this);
        item->setToolTip(entry.path);
        item->setData(Qt::AccessibleDescriptionRole, kindText(entry));
    }
    if (count() > 0)
        setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void FolderView::activateRow(int row)
{
    if (row >= 0 && row < m_entries.size())
        activate(m_entries[row]);
}

void FolderView::activate(const FolderEntry &entry)
{
    switch (actionFor(entry)) {
    case FolderAction::Browse:
        browse(entry.path);
        break;
    case FolderAction::Run:
        emit runRequested(entry.path);
        break;
    case FolderAction::Open:
        emit openRequested(entry.path);
        break;
    }
}

void FolderView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activateRow(currentRow());
        event->accept();
        return;
    case Qt::Key_Escape:
        // The window decides: it takes the focus out of the view.
        event->ignore();
        return;
    case Qt::Key_Backspace:
        if (!m_entries.isEmpty() && m_entries.first().kind == FolderEntry::Kind::Up)
            activateRow(0);
        event->accept();
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

} // namespace launcher
