#include "launcher/ui/LauncherWindow.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <QWindow>

#include "common/Desktop.h"
#include "common/MessageBoxes.h"
#include "common/Units.h"
#include "common/WebViewWindow.h"
#include "launcher/core/FolderListing.h"
#include "launcher/core/FormLayout.h"
#include "launcher/core/Parking.h"
#include "launcher/core/ProgramTable.h"
#include "launcher/core/SpokenTime.h"
#include "launcher/core/WebPages.h"
#include "launcher/core/WindowOutline.h"
#include "launcher/ui/ClipPlayer.h"
#include "launcher/ui/FolderView.h"
#include "launcher/ui/PictureLabel.h"
#include "launcher/ui/WebPane.h"

// The pictures and clips live in a static library, whose resources are
// registered by hand.
static void registerLauncherResources()
{
    Q_INIT_RESOURCE(launcher);
}

namespace launcher {

using common::pixelsFromUnits;

namespace {
constexpr QRgb kTransparentColour = qRgb(0xFF, 0xFF, 0xFF);
const char *const kToolsFolder = "电脑工具";
} // namespace

LauncherWindow::LauncherWindow(const LauncherOptions &options, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_options(options)
{
    registerLauncherResources();
    setObjectName(QStringLiteral("frmTabFormLux"));
    setWindowTitle(QStringLiteral("Toolden"));
    setMouseTracking(true);
    m_warningHandler = [this](const QString &message) { common::showWarning(this, message); };
    m_clipPlayer = new ClipPlayer(this);
    m_slideTimer = new QTimer(this); // Timer1
    m_slideTimer->setObjectName(QStringLiteral("Timer1"));
    m_slideTimer->setInterval(parking::kSlideIntervalMs);
    connect(m_slideTimer, &QTimer::timeout, this, &LauncherWindow::slideTick);

    buildTitleRow();
    buildTabs();
    buildPages();
    buildBottomRow();
    buildHolders();
    buildSkinChooser();
    connectHover();
    common::prepareForWebViews(this);
}

LauncherWindow::~LauncherWindow()
{
    // The pages must go before the profile they were made with.
    qDeleteAll(m_webPanes);
    delete m_folderView;
}

QString LauncherWindow::folderPath() const
{
    return QDir(m_options.folder).filePath(QString::fromUtf8(kToolsFolder));
}

void LauncherWindow::setWarningHandler(std::function<void(const QString &)> handler)
{
    m_warningHandler = std::move(handler);
}

void LauncherWindow::warn(const QString &message)
{
    if (m_warningHandler)
        m_warningHandler(message);
}

void LauncherWindow::load()
{
    setFixedSize(pixelsFromUnits(form::kWidth), pixelsFromUnits(form::kHeight));
    if (const common::Outcome outcome = chooseSkin(kSkinAtStart); !outcome) {
        warn(outcome.message() + QStringLiteral("\n将使用简单的外观。"));
        applySkinImages(builtInSkin());
        SelectTab(m_state.currentTab());
        ResetHoverImages();
    }
    SelectTab(0);
    m_outline = MakeWindowShape(paintedSurface(), kTransparentColour, size());
    // An empty region would mean "no mask" to the window system; an
    // all-transparent surface hides the whole window instead.
    setMask(m_outline.isEmpty() ? QRegion(-1, -1, 1, 1) : m_outline);
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
    }
    m_folderView->showFolder(folderPath());
    if (m_options.canPlaceItself)
        m_slideTimer->start();
}

void LauncherWindow::SelectTab(int index)
{
    if (!m_state.selectTab(index))
        return;
    for (int i = 0; i < PanelState::kTabCount; ++i) {
        const TabLook look = m_state.tabLook(i);
        showHolderImage(m_tabImages[i], look.selected ? QStringLiteral("tabHigh") : QStringLiteral("tabLow"));
        m_tabImages[i]->move(pixelsFromUnits(look.imageLeftUnits), m_tabImages[i]->y());
        QFont font = m_tabCaptions[i]->font();
        font.setBold(look.captionBold);
        m_tabCaptions[i]->setFont(font);
        QPalette palette = m_tabCaptions[i]->palette();
        palette.setColor(QPalette::WindowText, QColor(look.captionColour));
        m_tabCaptions[i]->setPalette(palette);
    }
    // Panes are sent to their pages after the other pages are hidden and
    // before this one comes to the front, so the one that shows loads once
    // and the hidden ones wait until they show.
    for (int i = 0; i < PanelState::kTabCount; ++i) {
        if (i != index)
            m_tabPages[i]->hide();
    }
    for (int page = web::kFirstPage; page <= web::kLastPage; ++page)
        m_webPanes[page - 1]->navigate(web::pageAddress(m_options.host, page));
    m_tabPages[index]->show();
    m_tabPages[index]->raise();
    m_folderView->setVisible(m_state.folderViewShown());
    m_folderView->showFolder(folderPath());
}

void LauncherWindow::showHolderImage(QLabel *target, const QString &holder)
{
    target->setPixmap(QPixmap::fromImage(m_skin.holders.value(holder)));
}

void LauncherWindow::ResetHoverImages()
{
    showHolderImage(m_okButton, QStringLiteral("oka"));
    showHolderImage(m_cancelButton, QStringLiteral("cancela"));
    showHolderImage(m_applyButton, QStringLiteral("applya"));
    showHolderImage(m_closeButton, QStringLiteral("closeMea"));
}

common::Outcome LauncherWindow::ApplySkin(const QString &skinName)
{
    SkinImages images;
    if (common::Outcome outcome = loadSkin(QDir(m_options.folder).filePath(skinName), &images); !outcome)
        return outcome;
    applySkinImages(images);
    return common::Outcome::success();
}

void LauncherWindow::applySkinImages(const SkinImages &images)
{
    m_skin = images;
    for (auto holder = m_holders.cbegin(); holder != m_holders.cend(); ++holder)
        holder.value()->setPixmap(QPixmap::fromImage(m_skin.holders.value(holder.key())));
    showHolderImage(m_closeButton, QStringLiteral("Go"));
    showHolderImage(m_cancelButton, QStringLiteral("cancela"));
    showHolderImage(m_okButton, QStringLiteral("oka"));
    showHolderImage(m_applyButton, QStringLiteral("applya"));
    update();
}

common::Outcome LauncherWindow::chooseSkin(int index)
{
    const QList<SkinChoice> choices = skinChoices();
    if (index < 0 || index >= choices.size())
        return common::Outcome::failure(QStringLiteral("没有这种皮肤"));
    if (common::Outcome outcome = ApplySkin(choices[index].folder); !outcome)
        return outcome;
    for (int j = 0; j < m_skinLabels.size(); ++j) {
        QFont font = m_skinLabels[j]->font();
        font.setBold(j == index);
        m_skinLabels[j]->setFont(font);
    }
    SelectTab(m_state.currentTab());
    ResetHoverImages();
    return common::Outcome::success();
}

void LauncherWindow::park(int marginUnits)
{
    if (!m_options.canPlaceItself) {
        if (!std::exchange(m_parkingRefusalShown, true))
            warn(QStringLiteral("这个桌面（Wayland）不允许程序移动自己的窗口，无法停靠在屏幕右侧。"));
        return;
    }
    if (const QScreen *screen = this->screen())
        move(parking::parkedLeft(screen->geometry().x() + screen->geometry().width(), marginUnits), y());
    m_slideInButton->raise();
    m_hoverFrame->raise();
}

void LauncherWindow::slideIn()
{
    if (m_options.canPlaceItself)
        m_slideTimer->start();
}

void LauncherWindow::slideTick()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return m_slideTimer->stop();
    const auto step = parking::slideStep(x(), screen->geometry().x() + screen->geometry().width(), width());
    move(step.left, y());
    if (step.done)
        m_slideTimer->stop();
    m_parkButton->raise();
    m_hoverFrame->raise();
}

void LauncherWindow::startProgram(int row)
{
    const QList<ProgramEntry> table = programTable();
    if (row < 0 || row >= table.size())
        return;
    const ProgramEntry &entry = table[row];
    const QString path = targetPath(m_options.folder, entry);
    // Checked before parking, so the message shows beside a window in sight.
    if (const common::Outcome outcome = checkTarget(entry, path); !outcome)
        return warn(outcome.message());
    if (entry.parkMarginUnits > 0)
        park(entry.parkMarginUnits);
    if (entry.isDocument) {
        if (const common::Outcome opened = common::openWithDefaultHandler(path); !opened)
            warn(QStringLiteral("无法打开“%1”：\n%2").arg(entry.caption, opened.message()));
    } else if (const common::Outcome started = common::startProgram(path); !started) {
        warn(QStringLiteral("无法启动“%1”：\n%2").arg(entry.caption, started.message()));
    }
}

void LauncherWindow::speakTime()
{
    const QTime now = QTime::currentTime();
    m_clipPlayer->play(clipsForTime(now.hour(), now.minute()));
}

void LauncherWindow::toggleFolderView()
{
    SelectTab(0);
    m_folderToggleCaption->setText(m_state.toggleFolderView());
    m_folderView->setVisible(m_state.folderViewShown());
}

void LauncherWindow::openFromFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.suffix() != QStringLiteral("desktop")) {
        if (const common::Outcome opened = common::openWithDefaultHandler(path); !opened)
            warn(opened.message());
        return;
    }
    const QString name = desktopEntryName(path);
    QStringList command = desktopEntryCommand(path);
    if (command.isEmpty())
        return warn(QStringLiteral("无法启动“%1”：%2 不是程序的启动文件").arg(name, path));
    const QString program = QStandardPaths::findExecutable(command.takeFirst());
    if (program.isEmpty())
        return warn(QStringLiteral("无法启动“%1”：这台电脑上没有安装它").arg(name));
    if (!QProcess::startDetached(program, command))
        warn(QStringLiteral("无法启动“%1”：系统拒绝运行 %2").arg(name, program));
}

void LauncherWindow::connectHover()
{
    for (PictureLabel *button : {m_applyButton, m_cancelButton, m_okButton})
        connect(button, &PictureLabel::hovered, this, [this, button] { hoverBottomButton(button); });
    connect(m_closeButton, &PictureLabel::hovered, this,
        [this] { showHolderImage(m_closeButton, QStringLiteral("closeMeb")); });
    for (PictureLabel *button : {m_slideInButton, m_parkButton})
        connect(button, &PictureLabel::hovered, m_hoverFrame, &QWidget::show);

    connect(m_closeButton, &PictureLabel::clicked, this, [this] {
        showHolderImage(m_closeButton, QStringLiteral("closeMeb"));
        close();
    });
    connect(m_okButton, &PictureLabel::clicked, this, &QWidget::close);
    connect(m_closeCaption, &PictureLabel::clicked, this, &QWidget::close);
    connect(m_cancelButton, &PictureLabel::clicked, this, [this] { park(parking::kCancelMarginUnits); });
    connect(m_rightCaption, &PictureLabel::clicked, this, [this] { park(parking::kRightMarginUnits); });
    connect(m_parkButton, &PictureLabel::clicked, this, [this] { park(parking::kRightMarginUnits); });
    connect(m_slideInButton, &PictureLabel::clicked, this, &LauncherWindow::slideIn);
    connect(m_folderToggleCaption, &PictureLabel::clicked, this, &LauncherWindow::toggleFolderView);
}

void LauncherWindow::hoverBottomButton(QLabel *hovered)
{
    ResetHoverImages();
    if (hovered == m_applyButton)
        showHolderImage(m_applyButton, QStringLiteral("applyb"));
    else if (hovered == m_cancelButton)
        showHolderImage(m_cancelButton, QStringLiteral("cancelb"));
    else if (hovered == m_okButton)
        showHolderImage(m_okButton, QStringLiteral("okb"));
    // Moving along the bottom row leaves the close button as it was.
    showHolderImage(
        m_closeButton, m_closeButton->underMouse() ? QStringLiteral("closeMeb") : QStringLiteral("closeMea"));
}

void LauncherWindow::dragFromTitle()
{
    // The window manager moves the window; without one the panel follows
    // the pointer itself.
    QWindow *window = windowHandle();
    if (window && window->startSystemMove())
        m_dragOffset.reset();
    else
        m_dragOffset = QCursor::pos() - pos();
}

QImage LauncherWindow::paintedSurface() const
{
    QImage surface(size(), QImage::Format_RGB32);
    surface.fill(palette().color(QPalette::Window));
    QPainter painter(&surface);
    painter.drawImage(0, 0, m_skin.background);
    return surface;
}

void LauncherWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(0, 0, m_skin.background);
}

void LauncherWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Over the window's own background: every button back to normal.
    if (!childAt(event->position().toPoint())) {
        ResetHoverImages();
        m_hoverFrame->hide();
    }
    QWidget::mouseMoveEvent(event);
}

void LauncherWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void LauncherWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // The skin chooser row lies below the window's visible height; the same
    // choice is offered here.
    QMenu menu(this);
    QMenu *skins = menu.addMenu(QStringLiteral("选择皮肤"));
    const QList<SkinChoice> choices = skinChoices();
    for (int i = 0; i < choices.size(); ++i) {
        QAction *action = skins->addAction(choices[i].folder);
        connect(action, &QAction::triggered, this, [this, i] {
            if (const common::Outcome outcome = chooseSkin(i); !outcome)
                warn(outcome.message());
        });
    }
    menu.addAction(QStringLiteral("关闭"), this, &QWidget::close);
    menu.exec(event->globalPos());
}

} // namespace launcher
