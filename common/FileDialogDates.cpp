/*
 * Rewrites the date column of QFileDialog: a filter on the application sees every Show, and for a
 * file dialog apply finds its tree view, sets a delegate on the date column and widens it. The
 * delegate replaces only that column's text, formatting the model's modification time in one fixed
 * form.
 */
#include "common/FileDialogDates.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace common {

namespace {

// The model's column of modification times.
constexpr int kDateColumn = 3;

class DateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() != kDateColumn)
            return;
        // The text is rewritten only when the index belongs to a QFileSystemModel itself; through
        // any other model the base text stays.
        if (const auto *files = qobject_cast<const QFileSystemModel *>(index.model()))
            option->text = fileDialogDateText(files->lastModified(index));
    }
};

} // namespace

QString fileDialogDateText(const QDateTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

void FileDialogDates::apply(QFileDialog *dialog)
{
    auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    // Without a view named treeView there is nothing to change; the property stops a second
    // delegate being added when the dialog is shown again.
    if (!details || details->property("chineseDates").toBool())
        return;
    details->setProperty("chineseDates", true);
    details->setItemDelegateForColumn(kDateColumn, new DateDelegate(details));
    // Wide enough for a whole date and time, with the cell's margins.
    const int needed = details->fontMetrics().horizontalAdvance(
                           fileDialogDateText(QDateTime(QDate(2026, 12, 28), QTime(23, 58))))
        + 2 * details->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, details) + 12;
    QHeaderView *header = details->header();
    // Only ever widens, so a column the user made wider keeps its width.
    if (header->sectionSize(kDateColumn) < needed)
        header->resizeSection(kDateColumn, needed);
}

bool FileDialogDates::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QFileDialog *>(watched))
            apply(dialog);
    }
    return false;
}

} // namespace common
