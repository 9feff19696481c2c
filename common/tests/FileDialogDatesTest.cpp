/*
 * Checks that a common::FileDialogDates object, installed as an application-wide event filter,
 * changes how a non-native Qt file dialog shows modification dates in its detail view. The test
 * writes one file with a known modification time into a temporary folder and opens the dialog on
 * that folder in detail mode. It waits until the file system model has listed exactly that file.
 * It then reads the date cell's text through the view's delegate and compares the column width
 * with that text's advance in the view's font, and it removes the filter before the test ends.
 */
#include "common/FileDialogDates.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTreeView>

#include "testing/WaitFor.h"
#include <gtest/gtest.h>

namespace {

// Reaches the text a delegate gives a cell, as the view asks for it.
struct CellText : QStyledItemDelegate {
    // Calls the protected initStyleOption through a cast to this subclass, so the text is what the
    // delegate would paint rather than the model's raw data; the delegate passed in must be a
    // QStyledItemDelegate.
    static QString of(QAbstractItemDelegate *delegate, const QModelIndex &index)
    {
        QStyleOptionViewItem option;
        static_cast<CellText *>(delegate)->initStyleOption(&option, index);
        return option.text;
    }
};

} // namespace

// The date column reads 2026-12-13 09:30 whatever the locale, and is wide
// enough for it.
TEST(FileDialogDates, DetailsShowTheDateInChineseFormInAWideEnoughColumn)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("照片.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(
        file.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QFileDevice::FileModificationTime));
    file.close();

    common::FileDialogDates dates;
    // Installed on the whole application before the dialog exists, so the dialog's events pass
    // through the filter from the start.
    qApp->installEventFilter(&dates);
    QFileDialog dialog(nullptr, QString(), folder.path());
    // Only the widget-based dialog has the "treeView" child and the QFileSystemModel that are
    // looked up below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_NE(details, nullptr);
    auto *files = qobject_cast<QFileSystemModel *>(details->model());
    ASSERT_NE(files, nullptr);
    // The model fills in asynchronously; requiring a row count of one as well as a valid index
    // means the folder's listing has settled.
    ASSERT_TRUE(testing_support::waitFor(
        [&] { return files->index(path).isValid() && files->rowCount(files->index(folder.path())) == 1; }));

    // Column 3 of QFileSystemModel is the modification date.
    const QModelIndex date = files->index(path).siblingAtColumn(3);
    EXPECT_EQ(CellText::of(details->itemDelegateForIndex(date), date), QStringLiteral("2026-12-13 09:30"));
    EXPECT_GE(details->header()->sectionSize(3),
        details->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-13 09:30")));
    dialog.hide();
    qApp->removeEventFilter(&dates);
}
