/*
 * Builds the wizard's plain pages, its header and footer bands and its button row from fixed
 * rectangles in form units, each turned into pixels by pixelsFromUnits when the control is placed.
 * Each make function creates its widgets under the given parent, so Qt's parent ownership frees
 * them with it. It returns a struct of the pointers the window later reads or changes. The helpers
 * label, textBox, button, option and picture give every control the shared look: white wrapped
 * text, whole-text selection on focus, no auto-default. No signals are connected here; the window
 * wires the controls after building them.
 */
#include "sitebuilder/ui/WizardPages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/Units.h"
#include "sitebuilder/ui/Pictures.h"
#include "sitebuilder/ui/TextBoxes.h"

namespace sitebuilder {

namespace {

using common::pixelsFromUnits;

// Every place of frmMain's plain pages, in form units (1/1440 inch).
namespace layout {
// The inner area is the 4740-unit page plus 645 units below it. That is room for the 240-unit
// footer band and the 345-unit buttons, which start at 4995 and end at 5340.
const QSize client {7410, 5385};
const QSize page {7410, 4740};
const QRect fraTop {0, 0, 7410, 840};
const QRect lblPage {240, 120, 6000, 300};
const QRect lblInfo {480, 450, 6000, 285};
const QRect headerIcon {6660, 180, 480, 480};
// The footer starts at 4740, exactly where the page ends, and ends at 4980, 15 units above the
// button row.
const QRect fraBottom {0, 4740, 7410, 240};
const QRect footerCaption {120, 0, 1800, 240};
// The line starts at 1920, just right of the 1800-wide caption at 120. Its right end at 1920 +
// 5370 = 7290 leaves the same 120-unit margin as the caption's left side.
const QRect footerLine {1920, 120, 5370, 30};
// Buttons are 1125 by 345. Cancel ends at 6165 + 1125 = 7290, matching About's 120-unit left
// margin. Back ends at 4845, 75 units before Next.
const QRect cmdAbout {120, 4995, 1125, 345};
const QRect cmdBack {3720, 4995, 1125, 345};
const QRect cmdNext {4920, 4995, 1125, 345};
const QRect cmdCancel {6165, 4995, 1125, 345};
// Welcome and finish: the picture down the left, texts beside it.
const QRect picture {0, 0, 2400, 4740};
// Texts start at 2640, 240 units right of the 2400-wide picture, and are 4560 wide, so they end at
// 7200.
const QRect Label3 {2640, 360, 4560, 360};
const QRect lblWelcome {2640, 840, 4560, 1920};
const QRect Label5 {2640, 2820, 4560, 900};
const QRect Label6 {2640, 3900, 4560, 285};
const QRect Label20 {2640, 480, 4560, 360};
const QRect Label19 {2640, 1080, 4560, 1200};
const QRect Label17 {2640, 2520, 4560, 285};
const QRect chkView {2640, 3120, 3000, 300};
// Project.
const QRect option0 {480, 1080, 6600, 300};
const QRect option1 {480, 1560, 6600, 300};
// Each row's label sits 45 units below its 300-tall box top (1995 against 1950). The taller
// 345-unit browse button starts 30 units above it (1920).
const QRect Label18 {840, 1995, 720, 285};
const QRect txtProject0 {1560, 1950, 4200, 300};
const QRect cmdBrowsePro0 {5880, 1920, 1125, 345};
const QRect option2 {480, 2640, 6600, 300};
const QRect Label21 {840, 3075, 720, 285};
const QRect txtProject1 {1560, 3030, 4200, 300};
const QRect cmdBrowsePro1 {5880, 3000, 1125, 345};
// Information.
const QRect Label4 {600, 1245, 840, 285};
const QRect txtTitle {1440, 1200, 5040, 300};
const QRect Label10 {1440, 1560, 5400, 285};
const QRect titleHint {1440, 1830, 5400, 285};
const QRect Label12 {600, 2565, 840, 285};
const QRect txtAuthor {1440, 2520, 5040, 300};
const QRect Label13 {1440, 2880, 5400, 285};
const QRect authorHint {1440, 3150, 5400, 285};
// Destination.
const QRect Label16 {480, 1080, 6420, 720};
// The frame's children are placed relative to the frame, so Label15 at (240, 405) lands at (720,
// 2445) on the page.
const QRect destinationFrame {480, 2040, 6420, 1080};
const QRect Label15 {240, 405, 840, 285};
const QRect txtDestination {1080, 360, 3960, 300};
const QRect cmdBrowseDes {5160, 338, 1125, 345};
} // namespace layout

// The dark grey shared by the page frames and the footer band; the window paints the same colour
// behind everything.
const QColor kPageBackground {0x40, 0x40, 0x40};

// A child widget does not paint its palette's Window colour unless auto-fill is on, so without
// this call the colour set below would not show.
void fill(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// Every label wraps and sits at the top left of its rectangle, so long texts run downward within
// the height given. Colour defaults to white for the dark pages, and in this file bold is used
// only together with red titles.
QLabel *label(const char *name, const QString &text, const QRect &units, QWidget *parent,
    const QColor &colour = Qt::white, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(pixelsFromUnits(units));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    if (bold) {
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
    }
    return l;
}

// The label in front names the box for screen readers, without its colon.
QLineEdit *textBox(const QString &name, const QRect &units, QWidget *parent, QLabel *labelInFront)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(pixelsFromUnits(units));
    selectWholeTextOnFocus(box);
    // The buddy link ties the label to the box. The label's own text is copied before the colon is
    // chopped, so the visible label keeps its colon.
    labelInFront->setBuddy(box);
    QString spoken = labelInFront->text();
    // The colon checked is the full-width '：', so a label reading 新建： is spoken as 新建; a label
    // without it is spoken whole.
    if (spoken.endsWith(u'：'))
        spoken.chop(1);
    box->setAccessibleName(spoken);
    return box;
}

// Auto-default is off, so a focused button does not take over as default. Enter is routed by the
// window's own key handler, and Next is the one button made default.
QPushButton *button(const QString &name, const QString &caption, const QRect &units, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(pixelsFromUnits(units));
    b->setAutoDefault(false);
    return b;
}

// The radio button is named optProject(index) and gets white text like the labels; the caller adds
// it to the group with the same index as its id.
QRadioButton *option(int index, const QString &caption, const QRect &units, QWidget *parent)
{
    auto *o = new QRadioButton(caption, parent);
    o->setObjectName(QStringLiteral("optProject(%1)").arg(index));
    o->setGeometry(pixelsFromUnits(units));
    QPalette palette = o->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    o->setPalette(palette);
    return o;
}

// The welcome and finish pictures share one rectangle down the page's left edge, covering the full
// 4740-unit page height.
QLabel *picture(const char *name, QWidget *parent)
{
    auto *p = new QLabel(parent);
    p->setObjectName(QLatin1String(name));
    p->setGeometry(pixelsFromUnits(layout::picture));
    return p;
}

} // namespace

// Width and height are converted separately from their unit values; the result sizes every page
// frame and the stack.
QSize wizardPageSize()
{
    return {pixelsFromUnits(layout::page.width()), pixelsFromUnits(layout::page.height())};
}

QSize wizardClientSize()
{
    return {pixelsFromUnits(layout::client.width()), pixelsFromUnits(layout::client.height())};
}

// The index only names the frame fraWizard(index); its place in the stack comes from the order in
// which the window adds the frames.
QWidget *makePageFrame(int index, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("fraWizard(%1)").arg(index));
    page->resize(wizardPageSize());
    fill(page, kPageBackground);
    return page;
}

// The band is black, unlike the grey page under it. Title and instruction start empty and are
// filled for each step by the window.
HeaderBand makeHeaderBand(QWidget *parent)
{
    HeaderBand header;
    header.band = new QFrame(parent);
    header.band->setObjectName(QStringLiteral("fraTop"));
    header.band->setGeometry(pixelsFromUnits(layout::fraTop));
    fill(header.band, Qt::black);
    header.title = label("lblPage", QString(), layout::lblPage, header.band, Qt::red, true);
    header.instruction = label("lblInfo", QString(), layout::lblInfo, header.band);
    auto *icon = new QLabel(header.band);
    icon->setGeometry(pixelsFromUnits(layout::headerIcon));
    // The icon's pixmap is requested at the label's pixel width, which is known only after
    // setGeometry above.
    icon->setPixmap(headerIcon(icon->width()));
    return header;
}

QFrame *makeFooterBand(QWidget *parent)
{
    auto *band = new QFrame(parent);
    band->setObjectName(QStringLiteral("fraBottom"));
    band->setGeometry(pixelsFromUnits(layout::fraBottom));
    fill(band, kPageBackground);
    QLabel *caption = label("lblFooter", QStringLiteral("快速网站设计向导"), layout::footerCaption, band,
        QColor(0xA0, 0xA0, 0xA0));
    // The caption stays on one line although label() turned wrapping on; the sunken horizontal
    // line fills the rest of the band to its right.
    caption->setWordWrap(false);
    auto *line = new QFrame(band);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(pixelsFromUnits(layout::footerLine));
    return band;
}

WelcomePage makeWelcomePage(QWidget *parent)
{
    WelcomePage welcome;
    welcome.page = makePageFrame(0, parent);
    welcome.picture = picture("picStart", welcome.page);
    // The picture is placed before its pixmap is requested, so the pixmap is made at the label's
    // final pixel size; the finish page later reuses this pixmap.
    welcome.picture->setPixmap(welcomePicture(welcome.picture->size()));
    label("Label3", QStringLiteral("欢迎使用【Webloom】"), layout::Label3, welcome.page, Qt::red, true);
    // The welcome text starts empty and is set by the window after building.
    welcome.welcome = label("lblWelcome", QString(), layout::lblWelcome, welcome.page);
    label("Label5",
        QStringLiteral("【Webloom】使您在几分钟内建立专业的网站。这将需要大约只有10分钟的时间来创建你的准备发"
                       "布的个人网站，"
                       "你可以很快展现给大家。"),
        layout::Label5, welcome.page);
    label("Label6", QStringLiteral("单击“下一步”。"), layout::Label6, welcome.page);
    return welcome;
}

ProjectPage makeProjectPage(QWidget *parent)
{
    ProjectPage project;
    project.page = makePageFrame(1, parent);
    // Ids 0, 1 and 2 are the values the window's checkedId switch maps to none, new and load.
    project.options = new QButtonGroup(project.page);
    project.options->setObjectName(QStringLiteral("optProject"));
    project.options->addButton(option(0, QStringLiteral("不创建或加载任何网站项目，只是创建我的网站"),
                                   layout::option0, project.page),
        0);
    project.options->addButton(
        option(1, QStringLiteral("创建一个新的【Webloom】项目"), layout::option1, project.page), 1);
    project.options->addButton(
        option(2, QStringLiteral("加载一个现有的【Webloom】项目"), layout::option2, project.page), 2);
    project.options->button(0)->setChecked(true);
    QLabel *newLabel = label("Label18", QStringLiteral("新建："), layout::Label18, project.page);
    QLabel *loadLabel = label("Label21", QStringLiteral("加载："), layout::Label21, project.page);
    project.paths[0] = textBox(QStringLiteral("txtProject(0)"), layout::txtProject0, project.page, newLabel);
    project.paths[1] = textBox(QStringLiteral("txtProject(1)"), layout::txtProject1, project.page, loadLabel);
    project.browse[0] = button(
        QStringLiteral("cmdBrowsePro(0)"), QStringLiteral("浏览"), layout::cmdBrowsePro0, project.page);
    project.browse[1] = button(
        QStringLiteral("cmdBrowsePro(1)"), QStringLiteral("浏览"), layout::cmdBrowsePro1, project.page);
    // Both buttons read "浏览"; a screen reader says what each is for.
    project.browse[0]->setAccessibleName(QStringLiteral("浏览新项目文件的位置"));
    project.browse[1]->setAccessibleName(QStringLiteral("浏览要加载的项目文件"));
    // Both rows are disabled to match option 0, which enables neither. The window's idToggled
    // handler is connected only after this function returns, so the initial check above never
    // reached it.
    for (int i = 0; i < 2; ++i) {
        project.paths[i]->setEnabled(false);
        project.browse[i]->setEnabled(false);
    }
    return project;
}

InformationPage makeInformationPage(QWidget *parent)
{
    InformationPage info;
    info.page = makePageFrame(3, parent);
    QLabel *titleLabel = label("Label4", QStringLiteral("标题："), layout::Label4, info.page);
    info.title = textBox(QStringLiteral("txtTitle"), layout::txtTitle, info.page, titleLabel);
    // The title box gets a default text while the author box stays empty here; the window fills
    // the author from the project defaults.
    info.title->setText(QStringLiteral("我的网站"));
    label("Label10", QStringLiteral("名称将显示在您的网站的标题栏。"), layout::Label10, info.page);
    label("lblTitleHint", QStringLiteral("例如：“张家小站”、“我的摄影作品”、“阳光花店”"), layout::titleHint,
        info.page, QColor(0xC0, 0xC0, 0xC0));
    QLabel *authorLabel = label("Label12", QStringLiteral("作者："), layout::Label12, info.page);
    info.author = textBox(QStringLiteral("txtAuthor"), layout::txtAuthor, info.page, authorLabel);
    label("Label13", QStringLiteral("此名称将显示在网页的底部"), layout::Label13, info.page);
    label("lblAuthorHint", QStringLiteral("例如：“小明”、“李老师”、“阳光花店工作室”"), layout::authorHint,
        info.page, QColor(0xC0, 0xC0, 0xC0));
    return info;
}

DestinationPage makeDestinationPage(QWidget *parent)
{
    DestinationPage destination;
    // Indexes 2 and 4 are not built by these helpers; the window makes those frames itself for the
    // template and pages panels.
    destination.page = makePageFrame(5, parent);
    label("Label16",
        QStringLiteral(
            "【Webloom】将在以下文件夹中创建你的网站。在不同的文件夹中创建，点击浏览并选择另一个文件夹。"
            "单击“下一步”。"),
        layout::Label16, destination.page);
    auto *frame = new QFrame(destination.page);
    frame->setObjectName(QStringLiteral("fraDestination"));
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(pixelsFromUnits(layout::destinationFrame));
    QLabel *destinationLabel = label("Label15", QStringLiteral("目的地："), layout::Label15, frame);
    destination.destination
        = textBox(QStringLiteral("txtDestination"), layout::txtDestination, frame, destinationLabel);
    destination.browse
        = button(QStringLiteral("cmdBrowseDes"), QStringLiteral("浏览"), layout::cmdBrowseDes, frame);
    destination.browse->setAccessibleName(QStringLiteral("浏览目标文件夹"));
    return destination;
}

FinishPage makeFinishPage(QWidget *parent)
{
    FinishPage finish;
    finish.page = makePageFrame(6, parent);
    finish.picture = picture("picFinish", finish.page);
    label("Label20", QStringLiteral("祝贺你！"), layout::Label20, finish.page, Qt::red, true);
    label("Label19",
        QStringLiteral("【Webloom】为您成功地创建了您的网站。快速创建您想要的网页，有许多网页模板可选，"
                       "你可以随时发布在网上。祝你天天快乐！"),
        layout::Label19, finish.page);
    label("Label17", QStringLiteral("单击“完成”按钮，退出。"), layout::Label17, finish.page);
    finish.view = new QCheckBox(QStringLiteral("看看我的新网站"), finish.page);
    finish.view->setObjectName(QStringLiteral("chkView"));
    finish.view->setGeometry(pixelsFromUnits(layout::chkView));
    // The view box starts checked, so Finish opens the new site unless the user clears it.
    finish.view->setChecked(true);
    QPalette palette = finish.view->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    finish.view->setPalette(palette);
    return finish;
}

ButtonRow makeButtonRow(QWidget *parent)
{
    ButtonRow row;
    row.about = button(QStringLiteral("cmdAbout"), QStringLiteral("关  于"), layout::cmdAbout, parent);
    row.back = button(QStringLiteral("cmdBack"), QStringLiteral("< 上一页"), layout::cmdBack, parent);
    row.next = button(QStringLiteral("cmdNext"), QStringLiteral("下一页 >"), layout::cmdNext, parent);
    row.cancel = button(QStringLiteral("cmdCancel"), QStringLiteral("取  消"), layout::cmdCancel, parent);
    // Back starts hidden and Next is the default; the window's showStep then sets Back's
    // visibility and Next's caption for each step.
    row.back->hide();
    row.next->setDefault(true);
    return row;
}

} // namespace sitebuilder
