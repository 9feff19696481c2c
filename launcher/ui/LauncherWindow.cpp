#include "launcher/ui/LauncherWindow.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QWindow>

#include "common/Desktop.h"
#include "common/MessageBoxes.h"
#include "common/Units.h"
#include "launcher/core/FolderListing.h"
#include "launcher/core/FormLayout.h"
#include "launcher/core/Parking.h"
#include "launcher/core/ProgramTable.h"
#include "launcher/core/SpokenTime.h"
#include "launcher/core/WebPages.h"
#include "launcher/core/WindowOutline.h"
#include "launcher/ui/ClipPlayer.h"
#include "launcher/ui/DesktopPlacement.h"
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

bool isAllTransparent(const QImage &background)
{
    const QImage pixels = background.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if ((line[x] & 0xFFFFFF) != (kTransparentColour & 0xFFFFFF))
                return false;
        }
    }
    return true;
}
constexpr int kPlacementCheckMs = 500;
constexpr int kPlacementChecks = 6;
const char *const kToolsFolder = "电脑工具";
} // namespace

LauncherWindow::LauncherWindow(const LauncherOptions &options, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_options(options)
    , m_starter(options.userEnvironment)
{
    registerLauncherResources();
    installPictureLabelAccessibility();
    setObjectName(QStringLiteral("frmTabFormLux"));
    setWindowTitle(QStringLiteral("Toolden"));
    setMouseTracking(true);
    m_warningHandler = [this](const QString &message) { common::showWarning(this, message); };
    m_clipPlayer = new ClipPlayer(this);
    m_slideTimer = new QTimer(this); // Timer1
    m_slideTimer->setObjectName(QStringLiteral("Timer1"));
    m_slideTimer->setInterval(parking::kSlideIntervalMs);
    connect(m_slideTimer, &QTimer::timeout, this, &LauncherWindow::slideTick);
    // A window manager answers a move within a few frames; the panel looks
    // where it stands once the answer is surely in.
    m_placementCheck = new QTimer(this);
    m_placementCheck->setSingleShot(true);
    m_placementCheck->setInterval(kPlacementCheckMs);
    connect(m_placementCheck, &QTimer::timeout, this, &LauncherWindow::checkPlacement);

    buildTitleRow();
    buildTabs();
    buildPages();
    buildBottomRow();
    buildHolders();
    buildSkinChooser();
    connectHover();
    setTabOrder();
    // Chosen before the native window is made: it needs a surface with alpha.
    setAttribute(Qt::WA_TranslucentBackground);
    markAsPanel(this);
}

LauncherWindow::~LauncherWindow()
{
    // The sound output runs events while it closes: it must close while
    // every control is still whole.
    delete m_clipPlayer;
    // The pages must go before the profile they were made with.
    qDeleteAll(m_webPanes);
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
    if (!m_options.startWarning.isEmpty())
        m_startWarnings << m_options.startWarning;
    if (const common::Outcome outcome = chooseSkin(kSkinAtStart); !outcome) {
        m_startWarnings << outcome.message() + QStringLiteral("\n将使用简单的外观。");
        applySkinImages(builtInSkin());
        selectTab(m_state.currentTab());
        resetHoverImages();
    }
    selectTab(0);
    m_outline = makeWindowShape(paintedSurface(), kTransparentColour, size());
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

void LauncherWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Problems found while starting are shown over the panel, once it is up.
    if (!m_startWarnings.isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            for (const QString &message : std::exchange(m_startWarnings, {}))
                warn(message);
        });
    }
}

void LauncherWindow::selectTab(int index)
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

void LauncherWindow::resetHoverImages()
{
    showHolderImage(m_okButton, QStringLiteral("oka"));
    showHolderImage(m_cancelButton, QStringLiteral("cancela"));
    showHolderImage(m_applyButton, QStringLiteral("applya"));
    showHolderImage(m_closeButton, QStringLiteral("closeMea"));
}

common::Outcome LauncherWindow::applySkin(const QString &skinName)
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
    if (common::Outcome outcome = applySkin(choices[index].folder); !outcome)
        return outcome;
    m_skinInUse = index;
    for (int j = 0; j < m_skinLabels.size(); ++j) {
        QFont font = m_skinLabels[j]->font();
        font.setBold(j == index);
        m_skinLabels[j]->setFont(font);
    }
    selectTab(m_state.currentTab());
    resetHoverImages();
    return common::Outcome::success();
}

int LauncherWindow::desktopRight() const
{
    QList<QRect> monitors;
    for (const QScreen *monitor : QGuiApplication::screens())
        monitors << monitor->geometry();
    return parking::desktopRightEdge(monitors, frameGeometry());
}

void LauncherWindow::park(int marginUnits)
{
    if (!m_options.canPlaceItself) {
        if (!std::exchange(m_parkingRefusalShown, true))
            warn(QStringLiteral("这个桌面不允许程序移动自己的窗口，无法停靠在屏幕右侧，面板留在原处。"));
        return;
    }
    m_slideTimer->stop();
    moveLeftEdge(parking::parkedLeft(desktopRight(), marginUnits), true);
    bringForward(m_slideInButton);
}

void LauncherWindow::slideIn()
{
    if (m_options.canPlaceItself)
        m_slideTimer->start();
}

void LauncherWindow::slideTick()
{
    // From where the panel last asked to be: under a window manager, Qt's
    // idea of the position can lag a step behind.
    const auto step = parking::slideStep(m_requestedLeft.value_or(x()), desktopRight(), width());
    moveLeftEdge(step.left, false);
    if (step.done)
        m_slideTimer->stop();
    bringForward(m_parkButton);
}

void LauncherWindow::bringForward(PictureLabel *slideButton)
{
    // Image1 and Image2 share one place; the one in front is the one to use.
    PictureLabel *behind = slideButton == m_slideInButton ? m_parkButton : m_slideInButton;
    const bool hadFocus = behind->hasFocus();
    slideButton->raise();
    m_hoverFrame->raise();
    slideButton->setFocusPolicy(Qt::TabFocus);
    behind->setFocusPolicy(Qt::NoFocus);
    if (hadFocus)
        slideButton->setFocus(Qt::TabFocusReason);
}

void LauncherWindow::moveLeftEdge(int left, bool parking)
{
    if (!m_requestedLeft)
        m_positionBeforeMove = pos();
    m_requestedLeft = left;
    m_parkRequested = parking;
    m_placementChecksLeft = kPlacementChecks;
    move(left, y());
    m_placementCheck->start();
}

void LauncherWindow::checkPlacement()
{
    if (!m_requestedLeft || m_slideTimer->isActive())
        return;
    // Qt takes a move as done when it asks for it; the window system knows
    // where the window really went.
    const std::optional<QPoint> placed = placedPosition(this);
    if (!placed || placed->x() == *m_requestedLeft) {
        m_requestedLeft.reset();
        return;
    }
    // A request can also be lost, for instance to a window manager still
    // placing the newly shown panel: it is made again before giving up.
    if (--m_placementChecksLeft > 0) {
        move(*m_requestedLeft, y());
        return m_placementCheck->start();
    }
    m_requestedLeft.reset();
    // Only a refused park decides: a slide that did not take (the start's,
    // say, while a busy window manager is still placing the new panel) must
    // not cost the panel its parking for the whole session.
    if (m_parkRequested)
        refusePlacement();
}

void LauncherWindow::refusePlacement()
{
    // The desktop put the panel elsewhere than asked (a window manager that
    // keeps windows on screen, XWayland under a Wayland compositor): from now
    // on the panel behaves as where moving oneself is not allowed at all.
    m_options.canPlaceItself = false;
    m_slideTimer->stop();
    move(m_positionBeforeMove);
    bringForward(m_parkButton);
    if (!std::exchange(m_parkingRefusalShown, true))
        warn(QStringLiteral("这个桌面没有把面板移到要求的位置，无法停靠在屏幕右侧，面板留在原处。"));
}

void LauncherWindow::startProgram(int row)
{
    const QList<ProgramEntry> table = programTable();
    if (row < 0 || row >= table.size())
        return;
    const ProgramEntry &entry = table[row];
    const QString path = targetPath(m_options.folder, entry);
    if (const common::Outcome outcome = checkTarget(entry, path); !outcome)
        return warn(outcome.message());
    if (entry.isDocument) {
        if (!m_starter.openDocument(path))
            warn(QStringLiteral("无法打开“%1”：没有能打开它的程序\n%2").arg(entry.caption, path));
        return;
    }
    // Parked only once the program runs, so a failure is said beside a
    // panel still in sight.
    if (!m_starter.startProgram(path))
        return warn(QStringLiteral("无法启动“%1”：系统拒绝运行它\n%2").arg(entry.caption, path));
    if (entry.parkMarginUnits > 0)
        park(entry.parkMarginUnits);
}

void LauncherWindow::speakTime()
{
    const QTime now = QTime::currentTime();
    m_clipPlayer->play(clipsForTime(now.hour(), now.minute()));
}

void LauncherWindow::toggleFolderView()
{
    selectTab(0);
    m_folderToggleCaption->setText(m_state.toggleFolderView());
    m_folderView->setVisible(m_state.folderViewShown());
}

void LauncherWindow::openFromFolder(const QString &path)
{
    if (!m_starter.openDocument(path))
        warn(QStringLiteral("无法打开 %1：没有能打开它的程序").arg(path));
}

void LauncherWindow::runFromFolder(const QString &path)
{
    const LaunchPlan plan = planLauncherEntry(path,
        m_starter.environment().value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts));
    if (!plan.problem.isEmpty())
        return warn(plan.problem);
    if (!m_starter.startProgram(plan.program, plan.arguments, QDir::homePath()))
        warn(QStringLiteral("无法启动“%1”：系统拒绝运行 %2").arg(desktopEntryName(path), plan.program));
}

void LauncherWindow::connectHover()
{
    for (PictureLabel *button : {m_applyButton, m_cancelButton, m_okButton})
        connect(button, &PictureLabel::hovered, this, [this, button] { hoverBottomButton(button); });
    connect(m_closeButton, &PictureLabel::hovered, this,
        [this] { showHolderImage(m_closeButton, QStringLiteral("closeMeb")); });
    for (PictureLabel *button : {m_slideInButton, m_parkButton})
        connect(button, &PictureLabel::hovered, m_hoverFrame, &QWidget::show);
    // A caption covers half of its button: over it, the button is hovered.
    const QList<QPair<PictureLabel *, PictureLabel *>> captioned {{m_folderToggleCaption, m_applyButton},
        {m_rightCaption, m_cancelButton}, {m_closeCaption, m_okButton}};
    for (const auto &[caption, button] : captioned)
        connect(caption, &PictureLabel::hovered, this, [this, button] { hoverBottomButton(button); });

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
    resetHoverImages();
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
    // Where the panel moves itself it follows the pointer itself: window
    // managers do not move panels (docks). Elsewhere the desktop is asked to.
    // The user's hand decides from now on, not an earlier request still
    // being checked.
    m_placementCheck->stop();
    m_requestedLeft.reset();
    QWindow *window = windowHandle();
    if (m_options.canPlaceItself || !window || !window->startSystemMove())
        m_dragOffset = QCursor::pos() - pos();
    else
        m_dragOffset.reset();
}

QImage LauncherWindow::paintedSurface() const
{
    QImage surface(size(), QImage::Format_RGB32);
    surface.fill(palette().color(QPalette::Window));
    QPainter painter(&surface);
    painter.drawImage(0, 0, m_skin.background);
    // The close button's ring reaches past the background's rounded corner:
    // its pixels belong to the outline too. An empty background stays empty.
    if (!isAllTransparent(m_skin.background))
        painter.drawImage(m_closeButton->pos(), m_skin.holders.value(QStringLiteral("closeMea")));
    return surface;
}

void LauncherWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Outside the outline the window stays see-through: where the desktop
    // ignores the window's shape (XWayland, Wayland), the corners show what
    // lies behind instead of black. Before load() there is no mask and no
    // outline yet.
    if (!mask().isEmpty())
        painter.setClipRegion(m_outline);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(0, 0, m_skin.background);
}

void LauncherWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Over the window's own background: every button back to normal.
    if (!childAt(event->position().toPoint())) {
        resetHoverImages();
        m_hoverFrame->hide();
    }
    QWidget::mouseMoveEvent(event);
}

void LauncherWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape)
        return QWidget::keyPressEvent(event);
    // Esc in the folder view leaves the view, as in a dialog; elsewhere it
    // closes the panel.
    if (m_folderView->isAncestorOf(focusWidget()) || focusWidget() == m_folderView)
        m_tabImages[0]->setFocus(Qt::TabFocusReason);
    else
        close();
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
        action->setCheckable(true);
        action->setChecked(i == m_skinInUse);
        connect(action, &QAction::triggered, this, [this, i] {
            if (const common::Outcome outcome = chooseSkin(i); !outcome)
                warn(outcome.message());
        });
    }
    menu.addAction(QStringLiteral("关闭"), this, &QWidget::close);
    menu.exec(event->globalPos());
}

} // namespace launcher
