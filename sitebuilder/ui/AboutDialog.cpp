/*
 * Builds the fixed-size black About dialog, placing its title, credit lines, links and buttons at
 * absolute positions given in form units and converted to pixels. Each credit gives a white text
 * line and a link label below it; the lines are kept in m_creditLines so the language button can
 * rewrite them later. showCredits fills the lines in the current language and labels the button
 * with the other one; switchLanguage flips the flag and calls it again. attachSkin runs once every
 * child exists.
 */
#include "sitebuilder/ui/AboutDialog.h"

#include <QLabel>
#include <QPushButton>

#include "common/ColouredLabel.h"
#include "common/FixedDialog.h"
#include "common/LinkLabel.h"
#include "common/Units.h"
#include "sitebuilder/ui/LinkLabel.h"
#include "skin/AttachSkin.h"

namespace sitebuilder {

namespace {

// Places, in form units (1/1440 inch).
namespace layout {
const QSize client {5400, 4200};
constexpr int left = 360;
constexpr int width = 4680;
constexpr int titleTop = 240;
constexpr int firstCreditTop = 840;
// One credit takes two steps: the line at top and its link one lineHeight below. Three credits
// start at 840, 1680 and 2520, the last link ending at 3090, above the buttons at 3240.
constexpr int creditStep = 420;
constexpr int linkIndent = 360;
constexpr int lineHeight = 285;
const QRect makerLine {360, 3780, 4680, 285};
const QRect languageButton {3480, 3240, 840, 345};
const QRect okButton {4440, 3240, 840, 345};
} // namespace layout

struct Credit {
    const char *english;
    const char *chinese;
    const char *address; // shown as a link under the line; may be empty
};

// showCredits indexes this array by the position of each line in m_creditLines, so the two must
// stay in the same order and count.
const Credit kCredits[] = {
    {"Program: the Webloom team", "程序设计：Webloom 开发组", "https://webloom.example.org/"},
    {"Templates: the Webloom design group", "网页模板：Webloom 设计组",
        "https://webloom.example.org/templates/"},
    {"Toolbar icons: the Webloom art desk", "工具栏图标：Webloom 美工组",
        "https://webloom.example.org/icons/"},
};

const QString kMakerSite = QStringLiteral("https://webloom.example.org/");
// Links in the window's black need a lighter blue than on grey.
const QColor kLinkOnBlack {0x66, 0xB3, 0xFF};

void lighten(LinkLabel *link)
{
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, kLinkOnBlack);
    link->setPalette(palette);
}

QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    return common::colouredLabel(text, Qt::white, parent);
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    common::setUpFixedDialog(this, QStringLiteral("frmAbout"), QStringLiteral("关于版权"),
        common::pixelsFromUnits(layout::client), Qt::black);

    QLabel *title
        = common::aboutTitle(QStringLiteral("Webloom 2.0"), this, {.enlargeBy = 4, .colour = Qt::white});
    title->setGeometry(common::pixelsFromUnits(QRect(layout::left, layout::titleTop, layout::width, 480)));

    int top = layout::firstCreditTop;
    for (const Credit &credit : kCredits) {
        QLabel *line = whiteLabel(QString(), this);
        line->setGeometry(
            common::pixelsFromUnits(QRect(layout::left, top, layout::width, layout::lineHeight)));
        // Appended in array order, which keeps index i of m_creditLines on kCredits[i].
        m_creditLines.append(line);
        auto *link = new LinkLabel(this);
        lighten(link);
        link->setText(QLatin1String(credit.address));
        link->setGeometry(common::pixelsFromUnits(QRect(
            layout::left + layout::linkIndent, top + layout::lineHeight, layout::width, layout::lineHeight)));
        top += 2 * layout::creditStep;
    }

    auto *maker = new LinkLabel(this);
    maker->setObjectName(QStringLiteral("lblMaker"));
    lighten(maker);
    maker->setText(QStringLiteral("© Webloom — ") + kMakerSite);
    maker->setAddress(kMakerSite);
    maker->setGeometry(common::pixelsFromUnits(layout::makerLine));

    m_languageButton = new QPushButton(this);
    m_languageButton->setObjectName(QStringLiteral("cmdLanguage"));
    m_languageButton->setGeometry(common::pixelsFromUnits(layout::languageButton));
    // Not auto-default, so Return in the dialog presses OK rather than switching language.
    m_languageButton->setAutoDefault(false);
    connect(m_languageButton, &QPushButton::clicked, this, &AboutDialog::switchLanguage);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(common::pixelsFromUnits(layout::okButton));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Called once here to give the lines and button their first texts.
    showCredits();
    attachSkin(this);
}

void AboutDialog::switchLanguage()
{
    m_chinese = !m_chinese;
    showCredits();
}

void AboutDialog::showCredits()
{
    for (qsizetype i = 0; i < m_creditLines.size(); ++i)
        m_creditLines[i]->setText(QString::fromUtf8(m_chinese ? kCredits[i].chinese : kCredits[i].english));
    // The button names the language a press switches to, not the one shown.
    m_languageButton->setText(m_chinese ? QStringLiteral("English") : QStringLiteral("中 文"));
}

} // namespace sitebuilder
