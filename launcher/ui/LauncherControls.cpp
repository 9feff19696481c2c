// Building frmTabFormLux's controls: every place comes from FormLayout.h.
#include <QWebEngineProfile>

#include "common/Units.h"
#include "launcher/core/Colours.h"
#include "launcher/core/FormLayout.h"
#include "launcher/core/ProgramTable.h"
#include "launcher/ui/FolderView.h"
#include "launcher/ui/LauncherWindow.h"
#include "launcher/ui/PictureLabel.h"
#include "launcher/ui/WebPane.h"

namespace launcher {

using common::pixelsFromUnits;

namespace {

QFont captionFont(double points, bool bold)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setTextColour(QLabel *label, QRgb colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
}

// A caption that takes the size of its text at a place given in form units.
void placeCaption(QLabel *label, QPoint units)
{
    label->adjustSize();
    label->move(pixelsFromUnits(units.x()), pixelsFromUnits(units.y()));
}

} // namespace

void LauncherWindow::buildTitleRow()
{
    m_programIcon = new QLabel(this); // Image3
    m_programIcon->setObjectName(QStringLiteral("Image3"));
    m_programIcon->setGeometry(pixelsFromUnits(form::kProgramIcon));
    m_programIcon->setScaledContents(true);
    m_programIcon->setPixmap(QPixmap(QStringLiteral(":/launcher/icons/Toolden.png")));

    m_title = new PictureLabel(QStringLiteral("lblForm"), this);
    m_title->setText(QStringLiteral("Toolden"));
    m_title->setFont(captionFont(9.75, true));
    setTextColour(m_title, colours::kCaption);
    m_title->setGeometry(pixelsFromUnits(form::kTitle));
    connect(m_title, &PictureLabel::pressed, this, &LauncherWindow::dragFromTitle);
    connect(m_title, &PictureLabel::dragged, this, [this](const QPoint &pointer) {
        if (m_dragOffset && m_options.canPlaceItself)
            move(pointer - *m_dragOffset);
    });

    m_closeButton = new PictureLabel(QStringLiteral("Go"), this);
    m_closeButton->setGeometry(pixelsFromUnits(form::kCloseButton));
    m_closeButton->setToolTip(QStringLiteral("关闭"));
    m_closeButton->makeOperable(QAccessible::Button, QStringLiteral("关闭 Toolden"));
}

void LauncherWindow::buildTabs()
{
    for (int i = 0; i < PanelState::kTabCount; ++i) {
        auto *image = new PictureLabel(QStringLiteral("imgTab(%1)").arg(i), this);
        image->setGeometry(pixelsFromUnits(
            QRect(QPoint(form::kTabLeftAtStart, form::kTabTop + form::kTabPitch * i), form::kTabSize)));
        connect(image, &PictureLabel::clicked, this, [this, i] { selectTab(i); });
        image->makeOperable(QAccessible::PageTab, PanelState::tabCaption(i));
        m_tabImages.append(image);
    }
    for (int i = 0; i < PanelState::kTabCount; ++i) {
        auto *caption = new PictureLabel(QStringLiteral("lblTab(%1)").arg(i), this);
        caption->setText(PanelState::tabCaption(i));
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(pixelsFromUnits(
            QRect(QPoint(form::kTabCaptionLeft, form::kTabCaptionTops[i]), form::kTabCaptionSize)));
        connect(caption, &PictureLabel::clicked, this, [this, i] {
            speakTime();
            selectTab(i);
        });
        caption->makeOperable(
            QAccessible::Button, QStringLiteral("语音报时并打开“%1”").arg(PanelState::tabCaption(i)));
        m_tabCaptions.append(caption);
    }
    m_tabImages[0]->setToolTip(QStringLiteral("快速浏览"));
    m_tabCaptions[0]->setToolTip(QStringLiteral("语音报时"));
}

void LauncherWindow::buildPages()
{
    m_pageBackground = QImage(QStringLiteral(":/launcher/page.png"));
    const WebProfileSource profile = [this] {
        if (!m_webProfile)
            m_webProfile = new QWebEngineProfile(this); // off the record: the panel keeps nothing
        return m_webProfile;
    };
    for (int i = 0; i < PanelState::kTabCount; ++i) {
        auto *page = new QLabel(this);
        page->setObjectName(QStringLiteral("picTab(%1)").arg(i));
        page->setGeometry(pixelsFromUnits(form::kPage));
        page->setAutoFillBackground(true);
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, i == 0 ? QColor(colours::kPageBehind) : QColor(Qt::white));
        page->setPalette(palette);
        // Every page takes tab 0's background picture.
        page->setPixmap(QPixmap::fromImage(m_pageBackground));
        page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_tabPages.append(page);
        if (i == 0)
            continue;
        auto *pane = new WebPane(QStringLiteral("WebBrowser%1").arg(i), profile, page);
        pane->setGeometry(page->rect());
        m_webPanes.append(pane);
    }
    buildProgramIcons(m_tabPages[0]);
    m_folderView = new FolderView(QStringLiteral("WebBrowser8"), m_tabPages[0]);
    m_folderView->setGeometry(m_tabPages[0]->rect());
    connect(m_folderView, &FolderView::openRequested, this, &LauncherWindow::openFromFolder);
    connect(m_folderView, &FolderView::runRequested, this, &LauncherWindow::runFromFolder);
}

void LauncherWindow::buildProgramIcons(QWidget *page)
{
    const QList<ProgramEntry> table = programTable();
    for (int row = 0; row < table.size(); ++row) {
        const ProgramEntry &entry = table[row];
        auto *icon = new PictureLabel(entry.iconName, page);
        icon->setGeometry(pixelsFromUnits(QRect(entry.iconUnits, form::kProgramIconSize)));
        icon->setScaledContents(true);
        icon->setPixmap(QPixmap(entry.iconResource));
        icon->setCursor(Qt::PointingHandCursor);
        auto *caption = new PictureLabel(entry.captionName, page);
        caption->setText(entry.caption);
        caption->setFont(captionFont(9, true));
        setTextColour(caption, colours::kProgramCaption);
        placeCaption(caption, entry.captionUnits);
        caption->setCursor(Qt::PointingHandCursor);
        for (PictureLabel *control : {icon, caption})
            connect(control, &PictureLabel::clicked, this, [this, row] { startProgram(row); });
        // The icon takes the keyboard; its caption, doing the same, is not a
        // second stop.
        const QString name = entry.isDocument ? QStringLiteral("打开 %1").arg(entry.caption)
                                              : QStringLiteral("启动 %1").arg(entry.caption);
        icon->makeOperable(QAccessible::Button, name);
        caption->makeOperable(QAccessible::Button, name, false);
    }
}

void LauncherWindow::buildBottomRow()
{
    m_applyButton = new PictureLabel(QStringLiteral("apply"), this);
    m_applyButton->setGeometry(pixelsFromUnits(form::kApplyButton));
    m_cancelButton = new PictureLabel(QStringLiteral("cancel"), this);
    m_cancelButton->setGeometry(pixelsFromUnits(form::kCancelButton));
    m_okButton = new PictureLabel(QStringLiteral("ok"), this);
    m_okButton->setGeometry(pixelsFromUnits(form::kOkButton));

    const QFont font = captionFont(9, false);
    m_folderToggleCaption = new PictureLabel(QStringLiteral("Label1"), this);
    m_folderToggleCaption->setText(m_state.folderToggleCaption());
    m_folderToggleCaption->setAlignment(Qt::AlignCenter);
    m_folderToggleCaption->setFont(font);
    // Centred over apply.
    const int applyCentre = form::kApplyButton.center().x() + 1;
    m_folderToggleCaption->setGeometry(pixelsFromUnits(QRect(form::kApplyCaption.x(), form::kApplyCaption.y(),
        2 * (applyCentre - form::kApplyCaption.x()), form::kTabCaptionSize.height())));
    m_rightCaption = new PictureLabel(QStringLiteral("Label5"), this);
    m_rightCaption->setText(QStringLiteral("右侧"));
    m_closeCaption = new PictureLabel(QStringLiteral("Label6"), this);
    m_closeCaption->setText(QStringLiteral("关闭"));
    for (PictureLabel *caption : {m_folderToggleCaption, m_rightCaption, m_closeCaption}) {
        caption->setFont(font);
        setTextColour(caption, colours::kCaption);
        caption->setCursor(Qt::PointingHandCursor);
    }
    placeCaption(m_rightCaption, form::kCancelCaption);
    placeCaption(m_closeCaption, form::kOkCaption);
    m_folderToggleCaption->makeOperable(QAccessible::Button);
    m_rightCaption->makeOperable(QAccessible::Button, QStringLiteral("停靠右侧"));
    m_closeCaption->makeOperable(QAccessible::Button, QStringLiteral("关闭"));
    // The two images with actions of their own; apply has none (its caption does).
    m_cancelButton->makeOperable(QAccessible::Button, QStringLiteral("停靠右侧（少露出）"));
    m_okButton->makeOperable(QAccessible::Button, QStringLiteral("关闭"), false);

    m_slideInButton = new PictureLabel(QStringLiteral("Image1"), this);
    m_slideInButton->setPixmap(QPixmap(QStringLiteral(":/launcher/slidein.png")));
    m_slideInButton->setToolTip(QStringLiteral("移回屏幕"));
    m_parkButton = new PictureLabel(QStringLiteral("Image2"), this);
    m_parkButton->setPixmap(QPixmap(QStringLiteral(":/launcher/park.png")));
    m_parkButton->setToolTip(QStringLiteral("停靠右侧"));
    for (PictureLabel *button : {m_slideInButton, m_parkButton}) {
        button->setGeometry(pixelsFromUnits(form::kSlideButtons));
        button->setScaledContents(true);
        button->makeOperable(QAccessible::Button);
    }
    // Only the one in front takes the keyboard.
    m_slideInButton->setFocusPolicy(Qt::NoFocus);
    m_hoverFrame = new QLabel(this);
    m_hoverFrame->setObjectName(QStringLiteral("Shape1"));
    m_hoverFrame->setGeometry(pixelsFromUnits(form::kSlideButtons));
    m_hoverFrame->setStyleSheet(QStringLiteral("border: 3px solid %1; background: transparent;")
                                    .arg(QColor(colours::kHoverFrame).name()));
    m_hoverFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_hoverFrame->hide();
}

void LauncherWindow::buildHolders()
{
    // The skin's pictures wait in hidden images below the visible area.
    int left = 0;
    for (const SkinFile &file : skinFiles()) {
        if (file.holder.isEmpty() || file.holder == QStringLiteral("Go"))
            continue;
        auto *holder = new QLabel(this);
        holder->setObjectName(file.holder);
        holder->move(left, pixelsFromUnits(form::kHolderTop));
        holder->hide();
        left += 40;
        m_holders.insert(file.holder, holder);
    }
}

void LauncherWindow::buildSkinChooser()
{
    auto *intro = new QLabel(QStringLiteral("选择皮肤:"), this); // Label8
    intro->setObjectName(QStringLiteral("Label8"));
    placeCaption(intro, {240, form::kSkinChooserTop});
    int left = 1500;
    const QList<SkinChoice> choices = skinChoices();
    for (int i = 0; i < choices.size(); ++i) {
        auto *label = new PictureLabel(QStringLiteral("lblSkin(%1)").arg(i), this);
        label->setToolTip(QStringLiteral("单击..."));
        // Below the visible height: offered to the keyboard in the context menu.
        label->makeOperable(QAccessible::Button, QStringLiteral("皮肤 %1").arg(choices[i].folder), false);
        if (choices[i].label.isEmpty()) {
            label->setAutoFillBackground(true);
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, QColor(choices[i].swatch));
            label->setPalette(palette);
            label->setFixedSize(pixelsFromUnits(255), pixelsFromUnits(255));
        } else {
            label->setText(choices[i].label);
            label->adjustSize();
        }
        label->move(pixelsFromUnits(left), pixelsFromUnits(form::kSkinChooserTop));
        left += label->width() * common::kUnitsPerPixel + 120; // back to form units, with a gap
        connect(label, &PictureLabel::clicked, this, [this, i] {
            if (const common::Outcome outcome = chooseSkin(i); !outcome)
                warn(outcome.message());
        });
        m_skinLabels.append(label);
    }
}

void LauncherWindow::setTabOrder()
{
    // Down the panel: close, the tabs with their captions, the page, the
    // bottom row.
    QList<QWidget *> chain {m_closeButton};
    for (int i = 0; i < PanelState::kTabCount; ++i)
        chain << m_tabImages[i] << m_tabCaptions[i];
    for (QWidget *child : m_tabPages[0]->findChildren<PictureLabel *>()) {
        if (child->focusPolicy() != Qt::NoFocus)
            chain << child;
    }
    chain << m_folderView << m_folderToggleCaption << m_cancelButton << m_rightCaption << m_closeCaption
          << m_parkButton << m_slideInButton;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace launcher
