/*
 * Provides the editor's small modal dialogs: a link address, a picture file or address, and a
 * font. Each is built on the stack, runs with exec and returns std::nullopt when cancelled. The
 * picture and font dialogs share okCancel for their button rows.
 */
#include "sitebuilder/ui/EditorDialogs.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace sitebuilder {

namespace {

// Adds Chinese OK and Cancel buttons wired to accept and reject. OK is the default, so Enter
// confirms.
QDialogButtonBox *okCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

std::optional<QString> askLinkAddress(QWidget *parent)
{
    bool ok = false;
    const QString address = QInputDialog::getText(parent, QStringLiteral("超级链接"),
        QStringLiteral("链接地址："), QLineEdit::Normal, QStringLiteral("http://"), &ok);
    if (!ok || address.trimmed().isEmpty())
        return std::nullopt;
    return address.trimmed();
}

std::optional<QString> askPictureAddress(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("pictureDialog"));
    dialog.setWindowTitle(QStringLiteral("添加图片"));
    auto *form = new QFormLayout(&dialog);
    auto *address = new QLineEdit(&dialog);
    auto *browse = new QPushButton(QStringLiteral("浏  览"), &dialog);
    auto *row = new QHBoxLayout;
    row->addWidget(address, 1);
    row->addWidget(browse);
    form->addRow(QStringLiteral("图片文件或地址："), row);
    form->addRow(okCancel(&dialog));
    // The lambda captures by reference. It can only run during dialog.exec below, while address
    // and the dialog still exist.
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&] {
        const QString file = QFileDialog::getOpenFileName(&dialog, QStringLiteral("添加图片"), QString(),
            QStringLiteral("图片 (*.jpg *.jpeg *.gif *.png *.bmp);;所有文件 (*)"));
        if (!file.isEmpty())
            address->setText(QUrl::fromLocalFile(file).toString());
    });
    // The dialog is 420 pixels wide, leaving room for long addresses; its height comes from the
    // layout's size hint.
    dialog.resize(420, dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted || address->text().trimmed().isEmpty())
        return std::nullopt;
    return address->text().trimmed();
}

std::optional<FontChoice> askFont(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("fontDialog"));
    dialog.setWindowTitle(QStringLiteral("添加文字"));
    auto *form = new QFormLayout(&dialog);
    auto *family = new QFontComboBox(&dialog);
    auto *size = new QComboBox(&dialog);
    // Item data 0 means the size is left unchanged; items 1 to 7 carry their own number, and
    // askFont returns it through currentData.
    size->addItem(QStringLiteral("（不变）"), 0);
    for (int s = 1; s <= 7; ++s)
        size->addItem(QString::number(s), s);
    QColor colour;
    auto *colourButton = new QPushButton(QStringLiteral("（不变）"), &dialog);
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        // The colour dialog opens on the last chosen colour, or on black before any choice.
        // Cancelling it keeps the previous choice and the button text.
        const QColor chosen = QColorDialog::getColor(colour.isValid() ? colour : Qt::black, &dialog);
        if (!chosen.isValid())
            return;
        colour = chosen;
        // The button shows the chosen colour's name, for example "#ff0000", in place of "（不变）".
        colourButton->setText(chosen.name());
    });
    form->addRow(QStringLiteral("字体："), family);
    form->addRow(QStringLiteral("大小："), size);
    form->addRow(QStringLiteral("颜色："), colourButton);
    form->addRow(okCancel(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The family the box shows: its current font may be an alias ("Sans
    // Serif") that the box displays as the font it resolves to.
    return FontChoice {family->currentText(), size->currentData().toInt(), colour};
}

} // namespace sitebuilder
