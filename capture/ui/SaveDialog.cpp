#include "capture/ui/SaveDialog.h"

#include "common/AppPaths.h"

#include <QFileDialog>

namespace capture {

QString askSaveFileName(QWidget *parent)
{
    QFileDialog dialog(parent, QStringLiteral("保存为"), common::programFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Saving over a file was never asked about.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters({QStringLiteral("PNG文件(*.PNG)"), QStringLiteral("JPEG文件(*.jpg;*.jpeg)"),
        QStringLiteral("位图文件(*.bmp)"), QStringLiteral("GIF文件(*.gif)"),
        QStringLiteral("TIFF文件(*.TIFF)"), QStringLiteral("所有文件(*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("PNG"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace capture
