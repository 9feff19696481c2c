#include "recorder/ui/AboutWindow.h"
#include "common/ColouredLabel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/Application.h"
#include "common/Units.h"

namespace recorder {

namespace {
QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    return common::colouredLabel(text, Qt::white, parent);
}
} // namespace

AboutWindow::AboutWindow(const AboutPage &page, QWidget *owner)
    : QWidget(page.ownedByMainWindow ? owner : nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(page.caption);
    setFixedSize(common::pixelsFromUnits(page.size.width()), common::pixelsFromUnits(page.size.height()));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, page.background);
    setPalette(palette);

    auto *layout = new QVBoxLayout(this);
    QLabel *title = whiteLabel(page.title, this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    titleFont.setPointSizeF(10.5);
    title->setFont(titleFont);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    for (const QString &line : page.lines)
        layout->addWidget(whiteLabel(line, this));
    layout->addStretch();
    if (!page.ownedByMainWindow)
        common::centreOnScreen(this);
}

} // namespace recorder
