#pragma once

#include <QObject>

class QFileDialog;

namespace common {

// The file dialogs' date column (修改日期) in Chinese form, 2026-12-13 09:30,
// whatever the machine's locale, in a column wide enough for it. Installed
// on the application; each file dialog is set up when it is first shown.
class FileDialogDates : public QObject {
public:
    using QObject::QObject;

    // Sets up one dialog (done for every dialog by the filter).
    static void apply(QFileDialog *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// How a modification time reads in the date column.
QString fileDialogDateText(const QDateTime &time);

} // namespace common
