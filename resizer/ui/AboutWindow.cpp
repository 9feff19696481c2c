/*
 * Builds the About dialog as one vertical column: an enlarged title, a two-line description, a
 * release line, a home-page link and a mail link. An OK button at the bottom right closes it by
 * accepting.
 */
#include "resizer/ui/AboutWindow.h"

#include "common/LinkLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace resizer {

namespace {

const QString kHomePage = QStringLiteral("https://resizo.example.org/");
const QString kMailAddress = QStringLiteral("support@resizo.example.org");

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("关于 Resizo"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        common::aboutTitle(QStringLiteral("Resizo工具 V2.0"), this, {.enlargeBy = 3, .colour = QColor()}));
    layout->addWidget(new QLabel(QStringLiteral("批量缩放 JPEG 和 BMP 图片(5% 至 150%),\n"
                                                "缩放结果以 BMP 文件保存在原图旁边,并可逐张翻页预览。"),
        this));
    layout->addWidget(new QLabel(QStringLiteral("发布于 2009 年"), this));
    layout->addWidget(new common::LinkLabel(QStringLiteral("主页:") + kHomePage, kHomePage, this));
    // The visible text shows the bare address, while the link target gets a mailto: prefix, so
    // activating it opens a mail client.
    layout->addWidget(new common::LinkLabel(
        QStringLiteral("邮箱:") + kMailAddress, QStringLiteral("mailto:") + kMailAddress, this));
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

} // namespace resizer
