#include "resizer/ui/AboutWindow.h"

#include "common/Desktop.h"
#include "common/MessageBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace resizer {

namespace {

const QString kHomePage = QStringLiteral("https://resizo.example.org/");
const QString kMailAddress = QStringLiteral("support@resizo.example.org");

QLabel *linkLabel(const QString &caption, const QString &address, QWidget *parent)
{
    auto *label
        = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), caption), parent);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setCursor(Qt::PointingHandCursor);
    QObject::connect(label, &QLabel::linkActivated, label, [label](const QString &link) {
        if (const common::Outcome opened = common::openAddress(link); !opened)
            common::showWarning(label->window(), opened.message());
    });
    return label;
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("关于 Resizo"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Resizo工具 V2.0"), this);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 3);
    title->setFont(font);
    layout->addWidget(title);
    layout->addWidget(new QLabel(QStringLiteral("批量缩放 JPEG 和 BMP 图片(5% 至 150%),\n"
                                                "缩放结果以 BMP 文件保存在原图旁边,并可逐张翻页预览。"),
        this));
    layout->addWidget(new QLabel(QStringLiteral("发布于 2009 年"), this));
    layout->addWidget(linkLabel(QStringLiteral("主页:") + kHomePage, kHomePage, this));
    layout->addWidget(
        linkLabel(QStringLiteral("邮箱:") + kMailAddress, QStringLiteral("mailto:") + kMailAddress, this));
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

} // namespace resizer
