/*
 * Builds the About window from one build's AboutPage: a fixed-size tool window in the page's
 * background colour, an underlined white title, then one row for each page line. A line whose text
 * after its caption colon is a web or mail address becomes a link label that opens that address.
 * Every other line becomes a plain white label. The page decides whether the window hangs under
 * the owner or stands alone, centred on the screen.
 */
#include "recorder/ui/AboutWindow.h"
#include "common/ColouredLabel.h"
#include "common/LinkLabel.h"

#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "common/Application.h"
#include "common/Units.h"

namespace recorder {

namespace {
QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    return common::colouredLabel(text, Qt::white, parent);
}

// The address a line of the page gives after its caption ("主页：https://…",
// "邮箱：name@host"), or nothing.
QString addressIn(const QString &line)
{
    // Either a full-width or an ASCII colon ends the caption. With neither, indexOf gives -1 and
    // mid(0) takes the whole line.
    const qsizetype colon = line.indexOf(QRegularExpression(QStringLiteral("[：:]")));
    const QString value = line.mid(colon + 1).trimmed();
    if (value.startsWith(QStringLiteral("https://")) || value.startsWith(QStringLiteral("http://")))
        return value;
    static const QRegularExpression mail(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    if (mail.match(value).hasMatch())
        return QStringLiteral("mailto:") + value;
    return {};
}
} // namespace

// With no parent the window is top-level and does not go with the owner when the owner is closed.
AboutWindow::AboutWindow(const AboutPage &page, QWidget *owner)
    : QWidget(page.ownedByMainWindow ? owner : nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form2"));
    // Closing the window deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(page.caption);
    setFixedSize(common::pixelsFromUnits(page.size.width()), common::pixelsFromUnits(page.size.height()));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, page.background);
    setPalette(palette);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        common::aboutTitle(page.title, this, {.pointSize = 10.5, .colour = Qt::white, .underlined = true}), 0,
        Qt::AlignHCenter);
    for (const QString &line : page.lines) {
        // The maker's home page and mail address open from here.
        if (const QString address = addressIn(line); !address.isEmpty()) {
            // The label shows the whole line, caption included, and opens only the address.
            auto *link = new common::LinkLabel(line, address, this);
            QPalette palette = link->palette();
            palette.setColor(QPalette::WindowText, Qt::white);
            link->setPalette(palette);
            layout->addWidget(link);
        } else {
            layout->addWidget(whiteLabel(line, this));
        }
    }
    layout->addStretch();
    // An owned window is left where the system puts it.
    if (!page.ownedByMainWindow)
        common::centreOnScreen(this);
}

} // namespace recorder
