#include "capture/ui/SaveDialog.h"

#include "common/AppPaths.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <memory>

namespace capture {

namespace {

struct Filter {
    const char *text; // what the list shows
    QStringList patterns; // the files it lists
};

// Qt reads the patterns out of the shown text and splits them at spaces
// only, so "*.jpg;*.jpeg" would list nothing and "*.*" would hide names
// without a dot; the lists below are what the texts promise.
const std::array<Filter, 6> &filters()
{
    static const std::array<Filter, 6> table {{
        {"PNG文件(*.PNG)", {QStringLiteral("*.PNG")}},
        {"JPEG文件(*.jpg;*.jpeg)", {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}},
        {"位图文件(*.bmp)", {QStringLiteral("*.bmp")}},
        {"GIF文件(*.gif)", {QStringLiteral("*.gif")}},
        {"TIFF文件(*.TIFF)", {QStringLiteral("*.tiff")}},
        {"所有文件(*.*)", {QStringLiteral("*")}},
    }};
    return table;
}

} // namespace

QString initialSaveFolder(const QString &programFolder)
{
    const QFileInfo folder(programFolder);
    if (folder.isDir() && folder.isWritable() && !common::isSystemFolder(programFolder))
        return programFolder;
    // An installed copy's folder is the system's: the user's pictures then.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

void setUpSaveDialog(QFileDialog &dialog)
{
    dialog.setWindowTitle(QStringLiteral("保存为"));
    dialog.setDirectory(initialSaveFolder(common::programFolder()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The list of files is ours to filter, so the dialog must be Qt's own.
    // It asks before a file is replaced.
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    QStringList texts;
    for (const Filter &filter : filters())
        texts << QString::fromUtf8(filter.text);
    dialog.setNameFilters(texts);
    dialog.setDefaultSuffix(QStringLiteral("PNG"));

    auto *model = dialog.findChild<QFileSystemModel *>();
    auto *choice = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!model || !choice || !name)
        return;
    // Picking a filter gives a typed name that filter's extension; for "*.*"
    // that is ".*", which names no format, so the name typed before returns.
    auto typed = std::make_shared<QString>(name->text());
    QObject::connect(name, &QLineEdit::textChanged, name, [typed](const QString &text) {
        if (!text.endsWith(QLatin1String(".*")))
            *typed = text;
    });
    // Queued: the dialog sets its own reading of the text first, on the same
    // change, and this replaces it.
    const auto apply = [model, choice, name, typed] {
        const int i = choice->currentIndex();
        if (i >= 0 && i < int(filters().size()))
            model->setNameFilters(filters()[size_t(i)].patterns);
        if (name->text().endsWith(QLatin1String(".*")))
            name->setText(*typed);
    };
    QObject::connect(choice, &QComboBox::currentIndexChanged, model, apply, Qt::QueuedConnection);
    QObject::connect(choice, &QComboBox::activated, model, apply, Qt::QueuedConnection);
    apply();
}

QString askSaveFileName(QWidget *parent)
{
    QFileDialog dialog(parent);
    setUpSaveDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace capture
