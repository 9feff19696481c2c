#include "sitebuilder/ui/BuildReportBox.h"

#include <QMessageBox>

#include "common/Application.h"

namespace sitebuilder {

void showBuildReport(QWidget *parent, const QStringList &problems)
{
    // Enough lines to read at a glance; a box with thousands of lines would
    // outgrow the screen.
    constexpr qsizetype kShown = 12;
    QString text = QStringLiteral("网站已经生成，但检查时发现下列问题：\n\n");
    text += problems.first(std::min(problems.size(), kShown)).join(u'\n');
    if (problems.size() > kShown)
        text += QStringLiteral("\n……另有 %1 个问题，见“详细信息”。").arg(problems.size() - kShown);
    QMessageBox box(QMessageBox::Information, common::applicationTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("buildReport"));
    if (problems.size() > kShown)
        box.setDetailedText(problems.join(u'\n'));
    box.exec();
}

} // namespace sitebuilder
