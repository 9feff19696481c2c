/*
 * Runs the capture: a frameless, stay-on-top window the size of the captured image shows it as a
 * canvas, lets the user select an area and draw on it, then copies, saves or pins the selected
 * part. Mouse and key events go to a CaptureSession, which decides selection, handle and tool
 * state. After each event the window calls syncWidgets to place the lazily built toolbar and style
 * panel, and update() to repaint. Finished strokes are painted into m_canvas and passed to the
 * session with commit, while the stroke in progress is only previewed in paintEvent. The
 * clipboard, file name, error messages, pinning and selection reports all go through CaptureHooks,
 * and m_closing blocks input once a copy or close has begun.
 */
#include "capture/ui/CaptureWindow.h"

#include "capture/core/ImageSaver.h"
#include "capture/core/Pixelate.h"
#include "capture/ui/AnnotationPainter.h"
#include "capture/ui/ColourPicker.h"
#include "capture/ui/Colours.h"
#include "capture/ui/SaveDialog.h"
#include "capture/ui/SizeBox.h"
#include "capture/ui/StylePanel.h"
#include "capture/ui/TextTool.h"
#include "capture/ui/Toolbar.h"
#include "common/Units.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

namespace capture {

namespace {
// Layout of the window's own read-outs, in pixels.
const QSizeF kSizeLabelSize(185, 17);
// Also the box for the line-width read-out.
const QSizeF kColourLabelSize(175, 17);
// 10.5 points at 96 dots per inch. Set in pixels, so that the text keeps to
// its 17-pixel boxes whatever dots per inch the desktop asks for.
const int kLabelPixels = 14;
// How long the line-width read-out stays on screen after the last wheel step.
const int kLineWidthShownMs = 1200;

// Maps the session's pointer kinds to Qt cursors; any kind not listed shows the arrow.
Qt::CursorShape cursorOf(Pointer pointer)
{
    switch (pointer) {
    case Pointer::Cross:
        return Qt::CrossCursor;
    case Pointer::Move:
        return Qt::SizeAllCursor;
    case Pointer::SizeFDiag:
        return Qt::SizeFDiagCursor;
    case Pointer::SizeBDiag:
        return Qt::SizeBDiagCursor;
    case Pointer::SizeVer:
        return Qt::SizeVerCursor;
    case Pointer::SizeHor:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// The toolbar button that marks a tool as chosen; Tool::None has none, so no button is marked.
std::optional<ToolbarButton> toolButton(Tool tool)
{
    switch (tool) {
    case Tool::Rectangle:
        return ToolbarButton::Rectangle;
    case Tool::Ellipse:
        return ToolbarButton::Ellipse;
    case Tool::Text:
        return ToolbarButton::Text;
    case Tool::Arrow:
        return ToolbarButton::Arrow;
    case Tool::Pixelate:
        return ToolbarButton::Pixelate;
    case Tool::Counter:
        return ToolbarButton::Counter;
    case Tool::Highlighter:
        return ToolbarButton::Highlighter;
    case Tool::Line:
        return ToolbarButton::Line;
    case Tool::None:
        break;
    }
    return std::nullopt;
}

// The read-outs get a light backing so they stay readable over any screen.
void drawReadOut(QPainter &p, const QRectF &box, const QString &text)
{
    // The backing covers only the text's measured extent plus two pixels on each side, not the
    // whole box.
    const QRectF used = p.boundingRect(box, Qt::AlignLeft | Qt::AlignTop, text).adjusted(-2, 0, 2, 0);
    p.fillRect(used, colours::kReadOutBacking);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

// Fills each empty hook with a default: the save dialog, a modal information box, the system
// clipboard for publishing and clearing, and a no-op for selectionTaken. pin gets no default, so
// pinning only reaches a caller that set it.
CaptureHooks withDefaults(CaptureHooks hooks)
{
    if (!hooks.chooseFileName)
        hooks.chooseFileName = [](QWidget *parent) { return askSaveFileName(parent); };
    if (!hooks.reportError) {
        hooks.reportError = [](QWidget *parent, const QString &message) {
            QMessageBox box(
                QMessageBox::Information, QStringLiteral("错误"), message, QMessageBox::Ok, parent);
            box.exec();
        };
    }
    if (!hooks.publish) {
        // The default hand-over to the clipboard always reports success.
        hooks.publish = [](const QImage &picture) {
            QGuiApplication::clipboard()->setImage(picture);
            return common::Outcome::success();
        };
    }
    if (!hooks.clearClipboard)
        hooks.clearClipboard = [] { QGuiApplication::clipboard()->clear(); };
    if (!hooks.selectionTaken)
        hooks.selectionTaken = [](const QRect &) {};
    return hooks;
}
} // namespace

CaptureWindow::CaptureWindow(const QImage &capture, CaptureHooks hooks, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_hooks(withDefaults(std::move(hooks)))
    , m_session(QSizeF(capture.size()))
    , m_canvas(toSnapshotFormat(capture))
{
    setWindowTitle(QStringLiteral("Snipsy2.0"));
    // Every paint copies the damaged area from the canvas, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking delivers moves with no button held, which the pixel read-out and hovering over
    // handles need.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // One window pixel per image pixel: event positions are used directly as canvas coordinates
    // throughout.
    resize(capture.size());

    // The session receives the converted canvas as its first picture; syncWidgets then sets the
    // cursor and builds panels only if the session already shows them.
    m_session.start(m_canvas);
    syncWidgets();
}

// A pixel size keeps the labels the same whatever the dots per inch; the families are tried in the
// order listed.
QFont CaptureWindow::readOutFont()
{
    QFont font;
    // The labels' face; where it is missing the installed CJK face stands in.
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(kLabelPixels);
    return font;
}

void CaptureWindow::prepareReadOuts()
{
    // Finding the face and loading its file is most of the first paint's
    // cost; the size read-out's characters stand for the rest.
    QFontMetrics(readOutFont()).boundingRect(QStringLiteral("0123456789 x RGB(,) #"));
}

// Each accessor builds the panels on first use, so callers never receive a null pointer.
Toolbar *CaptureWindow::toolbar()
{
    buildPanels();
    return m_toolbar;
}

StylePanel *CaptureWindow::stylePanel()
{
    buildPanels();
    return m_stylePanel;
}

QLineEdit *CaptureWindow::textBox()
{
    buildPanels();
    return m_textTool->box();
}

void CaptureWindow::buildPanels()
{
    // All three stay hidden until a selection is made; drawing the icons and
    // the palette and setting up the text box's font cost about a fifth of
    // the time to the frozen screen, so they are made when first needed.
    if (m_toolbar)
        return;
    m_textTool = new TextTool(this);
    // The text box's return key commits the typed text into the canvas.
    connect(m_textTool, &TextTool::returnPressed, this, &CaptureWindow::commitText);
    m_toolbar = new Toolbar(this);
    m_toolbar->setObjectName(QStringLiteral("Picture1"));
    m_toolbar->hide();
    // Every toolbar click reaches the session through runToolbarButton.
    connect(m_toolbar, &Toolbar::buttonClicked, this, &CaptureWindow::runToolbarButton);
    m_stylePanel = new StylePanel(this);
    m_stylePanel->setObjectName(QStringLiteral("Picture2"));
    m_stylePanel->hide();
    m_toolbar->setAccessibleName(QStringLiteral("工具栏"));
    m_stylePanel->colourPicker()->setAccessibleName(QStringLiteral("颜色"));
    // Tab runs from the toolbar to the colours and on to the font size.
    setTabOrder(m_toolbar, m_stylePanel->colourPicker());
    setTabOrder(m_stylePanel->colourPicker(), m_stylePanel->sizeBox()->sizeText());
}

CaptureWindow::~CaptureWindow() = default;

// Returns the selected part of the canvas. Text that is still being typed is painted onto the
// copy, offset by the area's corner because the copy starts at zero. An empty selection gives a
// null image, which each caller reports as an error.
QImage CaptureWindow::selectionPicture() const
{
    const QRect area = pixelRect(m_session.selection());
    // An empty rectangle would copy the whole picture.
    if (area.isEmpty())
        return {};
    QImage out = m_canvas.copy(area);
    if (!out.isNull() && m_textTool && m_textTool->isOpen()) {
        QPainter painter(&out);
        m_textTool->renderShown(painter, area.topLeft());
    }
    return out;
}

// The drawing order matters: canvas first, then the stroke preview, then the frame, handles and
// read-outs on top.
void CaptureWindow::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    // Only the damaged rectangle is copied from the canvas, which WA_OpaquePaintEvent relies on.
    p.drawImage(event->rect(), m_canvas, event->rect());
    if (m_previewing && m_session.penDown()) {
        const Stroke stroke = currentStroke(m_previewEnd);
        // The pixelate preview works on a clipped copy of the area, so the canvas itself stays
        // untouched until the release.
        if (stroke.tool == Tool::Pixelate) {
            const QRect area = pixelateArea(stroke).intersected(m_canvas.rect());
            QImage blocks = m_canvas.copy(area);
            pixelate(blocks, blocks.rect());
            p.drawImage(area.topLeft(), blocks);
        } else {
            paintStroke(p, stroke);
        }
    }
    const Selection &s = m_session.selection();
    // The frame Shape1, the handles Image1(0..7) and the read-outs LblPos and
    // lblInfo are painted over the picture, so a copy never holds them.
    if (m_session.frameVisible()) {
        const QRect frame = pixelRect(s);
        p.setPen(colours::kSelection);
        p.setBrush(Qt::NoBrush);
        // Drawn one pixel in at the right and bottom, since a one-pixel pen outlines a QRect one
        // pixel past its width; a zero-sized selection draws no frame.
        if (frame.width() > 0 && frame.height() > 0)
            p.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    if (m_session.handlesVisible()) {
        // Each handle is a 4 by 4 square whose top-left corner is the rounded handle point.
        for (const QPointF &place : m_session.handles())
            p.fillRect(QRect(QPoint(common::roundHalfEven(place.x()), common::roundHalfEven(place.y())),
                           QSize(4, 4)),
                colours::kSelection);
    }
    if (m_session.labelsVisible()) {
        p.setFont(readOutFont());
        p.setPen(colours::kSelection);
        drawReadOut(p, QRectF(m_session.sizeLabelPos(), kSizeLabelSize), m_session.sizeText());
        drawReadOut(p, QRectF(m_session.colourLabelPos(), kColourLabelSize), m_session.colourText());
    }
    // Shows while the single-shot timer runs; its timeout only repaints, and that paint finds the
    // timer stopped and leaves the read-out out.
    if (m_lineWidthTimer && m_lineWidthTimer->isActive()) {
        p.setFont(readOutFont());
        p.setPen(colours::kSelection);
        drawReadOut(p, QRectF(m_lineWidthAt + QPointF(16, 16), kColourLabelSize),
            QStringLiteral("线宽 %1 像素").arg(m_session.lineWidth()));
    }
}

void CaptureWindow::mousePressEvent(QMouseEvent *event)
{
    if (m_closing)
        return;
    const QPointF pos = event->position();
    // A press on a handle comes before the session's own press. Otherwise a press that starts a
    // stroke begins the preview at the session's adjusted end point and seeds the highlighter path
    // with it.
    if (const auto handle = m_session.handleAt(pos)) {
        // The handle takes the press and everything until the release.
        m_draggedHandle = *handle;
        m_session.handlePress(*handle);
    } else if (m_session.press(event->button(), pos)) {
        m_previewing = true;
        m_previewEnd = m_session.strokeEnd(pos);
        m_strokePath = QPolygonF({m_previewEnd});
    }
    syncWidgets();
    update();
}

void CaptureWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_closing)
        return;
    const QPointF pos = event->position();
    // A handle being dragged gets every move, and a handle under the pointer with no button held
    // gets moves too. Any other move updates the pixel read-out and the stroke preview before the
    // session sees it.
    if (m_draggedHandle >= 0) {
        m_session.handleMove(m_draggedHandle, pos);
    } else if (const auto handle = m_session.handleAt(pos); handle && event->buttons() == Qt::NoButton) {
        m_session.handleMove(*handle, pos);
    } else {
        m_session.setPixelUnderPointer(pixelAt(pos));
        if (m_session.toolActive() && m_session.penDown()) {
            m_previewEnd = m_session.strokeEnd(pos);
            // Only the highlighter keeps its whole path; the other tools use just start and end.
            if (m_session.tool() == Tool::Highlighter)
                m_strokePath << m_previewEnd;
        }
        m_session.move(event->buttons(), pos);
    }
    syncWidgets();
    update();
}

void CaptureWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_closing)
        return;
    if (m_draggedHandle >= 0) {
        // The drag ends on any button's release.
        m_draggedHandle = -1;
        m_session.handleRelease();
    } else {
        // The stroke is finished before the session's release, which can ask for the window to
        // close; in that case the method returns before syncWidgets.
        if (m_session.penDown())
            finishStroke(event->position());
        if (m_session.release(event->button())) {
            closeTool();
            return;
        }
    }
    syncWidgets();
    update();
}

void CaptureWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the left button double-clicks; two quick clicks of another button
    // are two clicks, so a second right click still closes without copying.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // The second press of a double-click is this event alone.
    if (m_closing || !m_session.doubleClick())
        return;
    // copyAndClose reports an empty selection and leaves the window open.
    copyAndClose();
}

void CaptureWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys a child's box passed on (the font size's, say) are not commands.
    if (m_closing || (focusWidget() && focusWidget() != this && event->key() != Qt::Key_Escape))
        return;
    // Only Control and Shift count; Alt and Meta are masked out, so Alt+Left acts as a plain Left.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    const bool ctrl = mods == Qt::ControlModifier;
    // Shift moves ten pixels per arrow press, otherwise one.
    const int step = mods == Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Escape:
        closeTool();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        copyAndClose();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        bool changed = false;
        // Plain or Shift arrows move the whole selection; any chord that includes Control resizes
        // it.
        if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
            const int dx = event->key() == Qt::Key_Left ? -step : event->key() == Qt::Key_Right ? step : 0;
            const int dy = event->key() == Qt::Key_Up ? -step : event->key() == Qt::Key_Down ? step : 0;
            changed = m_session.nudgeSelection(QPointF(dx, dy));
        } else {
            // Ctrl moves the edge the arrow points to out by a pixel, and
            // with Shift in.
            const Qt::Edge edge = event->key() == Qt::Key_Left ? Qt::LeftEdge
                : event->key() == Qt::Key_Right                ? Qt::RightEdge
                : event->key() == Qt::Key_Up                   ? Qt::TopEdge
                                                               : Qt::BottomEdge;
            // Control alone grows the edge, and Control with Shift shrinks it.
            changed = m_session.resizeSelection(edge, mods == Qt::ControlModifier);
        }
        // Nothing is repainted when the session reports no change.
        if (changed) {
            syncWidgets();
            update();
        }
        return;
    }
    default:
        break;
    }
    // Control+Shift+Z is redo while plain Control+Z is undo. Unmodified keys go to toolKey, and
    // Shift+P pins but keeps the capture open.
    if (ctrl && event->key() == Qt::Key_C)
        copyAndClose();
    else if (ctrl && event->key() == Qt::Key_S)
        runToolbarButton(ToolbarButton::SaveAndClose);
    else if (ctrl && event->key() == Qt::Key_Z)
        runToolbarButton(ToolbarButton::Undo);
    else if ((ctrl && event->key() == Qt::Key_Y)
        || (mods == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Z))
        runToolbarButton(ToolbarButton::Redo);
    else if (mods == Qt::NoModifier)
        toolKey(event->key());
    else if (mods == Qt::ShiftModifier && event->key() == Qt::Key_P && m_session.moveMode()
        && m_session.toolbarVisible())
        pinSelection(KeepCapture);
}

// Returns true when the key was a tool key and its button ran.
bool CaptureWindow::toolKey(int key)
{
    // The later tools' keys; like their buttons, only with a selection made.
    if (!m_session.moveMode() || !m_session.toolbarVisible())
        return false;
    switch (key) {
    case Qt::Key_M:
        runToolbarButton(ToolbarButton::Pixelate);
        return true;
    case Qt::Key_N:
        runToolbarButton(ToolbarButton::Counter);
        return true;
    case Qt::Key_H:
        runToolbarButton(ToolbarButton::Highlighter);
        return true;
    case Qt::Key_L:
        runToolbarButton(ToolbarButton::Line);
        return true;
    case Qt::Key_P:
        runToolbarButton(ToolbarButton::Pin);
        return true;
    default:
        return false;
    }
}

void CaptureWindow::wheelEvent(QWheelEvent *event)
{
    // One step per 120 units of vertical angle delta, so -240 gives -2. A delta under one notch
    // gives zero steps and goes to the base class, as does any wheel event while no tool is
    // active.
    const int steps = event->angleDelta().y() / 120;
    if (!m_session.toolActive() || steps == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    m_session.changeLineWidth(steps);
    showLineWidth(event->position());
}

void CaptureWindow::showLineWidth(QPointF at)
{
    // The timer is made on first use and restarted on each call, so the read-out stays 1200 ms
    // after the last step.
    if (!m_lineWidthTimer) {
        m_lineWidthTimer = new QTimer(this);
        m_lineWidthTimer->setSingleShot(true);
        // qOverload picks update() in its form with no arguments.
        connect(m_lineWidthTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    }
    m_lineWidthAt = at;
    m_lineWidthTimer->start(kLineWidthShownMs);
    update();
}

// Takes the tool, start, line width and next counter number from the session, and the colour from
// the style panel, which this builds if needed. The caller supplies the end, so the preview and
// the final stroke use the same code.
Stroke CaptureWindow::currentStroke(QPointF end)
{
    Stroke stroke;
    stroke.tool = m_session.tool();
    stroke.start = m_session.penStart();
    stroke.end = end;
    stroke.colour = stylePanel()->colour();
    stroke.width = m_session.lineWidth();
    stroke.path = m_strokePath;
    stroke.number = m_session.nextCounterNumber();
    return stroke;
}

void CaptureWindow::closeEvent(QCloseEvent *event)
{
    // Set before the base handler runs, so the mouse and key handlers ignore anything arriving
    // during the close.
    m_closing = true;
    QWidget::closeEvent(event);
    emit closed();
}

void CaptureWindow::runToolbarButton(ToolbarButton button)
{
    // ShowPicture replaces the canvas with the session's picture. Copy, save, close and pin return
    // at once because they may close the window.
    switch (m_session.toolbarButton(button)) {
    case Command::ShowPicture:
        m_canvas = m_session.pictureToShow();
        break;
    case Command::Copy:
        copyAndClose();
        return;
    case Command::Save:
        saveAndClose();
        return;
    case Command::Close:
        closeTool();
        return;
    case Command::Pin:
        pinSelection(CloseCapture);
        return;
    case Command::None:
        break;
    }
    syncWidgets();
    update();
}

void CaptureWindow::finishStroke(QPointF release)
{
    m_previewing = false;
    const QPointF end = m_session.strokeEnd(release);
    // The text tool does not paint on release: the click goes to the text tool, and a commit
    // happens only when click returns true.
    if (m_session.tool() == Tool::Text) {
        if (m_textTool->click(release, stylePanel()->colour(), drawingFont(), m_canvas))
            commit();
        return;
    }
    // The release point ends the highlighter path, so the band reaches the final end.
    if (m_session.tool() == Tool::Highlighter)
        m_strokePath << end;
    const Stroke stroke = currentStroke(end);
    if (stroke.tool == Tool::Pixelate) {
        // Pixelate changes the canvas directly in the covered area; every other tool is painted
        // onto it.
        pixelate(m_canvas, pixelateArea(stroke));
    } else {
        QPainter painter(&m_canvas);
        paintStroke(painter, stroke);
    }
    // Cleared so the next stroke starts a fresh path.
    m_strokePath.clear();
    commit();
}

QFont CaptureWindow::drawingFont()
{
    // The window's font at the panel's point size.
    QFont font = this->font();
    font.setPointSizeF(stylePanel()->fontSize());
    return font;
}

void CaptureWindow::commitText()
{
    // Connected to the text box's return key: the text is drawn into the canvas and committed.
    m_textTool->drawInto(m_canvas);
    commit();
    update();
}

void CaptureWindow::commit()
{
    // Every finished change to m_canvas reaches the session through here.
    m_session.commit(m_canvas);
}

void CaptureWindow::copyAndClose()
{
    // The hand-over to the clipboard can take a moment and runs events: the
    // toolbar and the panel go first, and the window takes no more input
    // (the release of a double-click would otherwise show the toolbar again).
    const QImage picture = selectionPicture();
    if (picture.isNull()) {
        m_hooks.reportError(this, QStringLiteral("选区是空的，没有可复制的图片"));
        return;
    }
    m_closing = true;
    // Remembered so that a failed hand-over can restore the helpers as they were.
    const bool panelShown = m_session.panelVisible();
    m_session.setHelpersShown(false, false);
    syncWidgets();
    if (!publish(picture)) {
        // The picture would be lost: stay, so the user can save it instead.
        m_closing = false;
        m_session.setHelpersShown(true, panelShown);
        syncWidgets();
        return;
    }
    // Reported before close, while the session still holds the selection.
    m_hooks.selectionTaken(pixelRect(m_session.selection()));
    close();
}

// The pin is placed at the area's top-left corner in window coordinates. CloseCapture closes the
// window; KeepCapture reactivates it and takes the keyboard back.
void CaptureWindow::pinSelection(AfterPinning after)
{
    const QImage picture = selectionPicture();
    if (picture.isNull()) {
        m_hooks.reportError(this, QStringLiteral("选区是空的，没有可钉在屏幕上的图片"));
        return;
    }
    const QRect area = pixelRect(m_session.selection());
    if (m_hooks.pin)
        m_hooks.pin(picture, area.topLeft());
    m_hooks.selectionTaken(area);
    if (after == CloseCapture) {
        closeTool();
        return;
    }
    // The capture stays for more pins; it keeps the keyboard.
    activateWindow();
    setFocus();
}

// Closes only when the picture was saved, or, after a cancel, was published to the clipboard.
void CaptureWindow::saveAndClose()
{
    const QImage picture = selectionPicture();
    if (picture.isNull()) {
        m_hooks.reportError(this, QStringLiteral("没有可保存的图片"));
        return;
    }
    if (saveWithDialog(picture)) {
        m_hooks.selectionTaken(pixelRect(m_session.selection()));
        closeTool();
    }
}

bool CaptureWindow::publish(const QImage &picture)
{
    const common::Outcome published = m_hooks.publish(picture);
    if (!published)
        m_hooks.reportError(this, published.message());
    return published.ok();
}

bool CaptureWindow::saveWithDialog(const QImage &picture)
{
    // A save that failed (a folder without write access, say) offers the
    // dialog again; only a cancel gives up, and then the picture stays on
    // the clipboard.
    for (;;) {
        const QString fileName = m_hooks.chooseFileName(this);
        // An empty name means the dialog was cancelled.
        if (fileName.isEmpty())
            return publish(picture);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const common::Outcome saved = savePicture(picture, fileName);
        QGuiApplication::restoreOverrideCursor();
        if (saved) {
            // After a successful save the clipboard is emptied through the hook.
            m_hooks.clearClipboard();
            return true;
        }
        m_hooks.reportError(this, saved.message());
    }
}

// Guarded by m_closing, so a close already under way is not repeated; copyAndClose calls close()
// itself because it has set the flag.
void CaptureWindow::closeTool()
{
    if (m_closing)
        return;
    close();
}

// The cursor always follows the session. The panels are built only once the session shows one, and
// after that they are laid out and placed on every call, their positions rounded half to even to
// whole pixels.
void CaptureWindow::syncWidgets()
{
    setCursor(cursorOf(m_session.pointer()));
    if (!m_session.toolbarVisible() && !m_session.panelVisible() && !m_toolbar)
        return;
    buildPanels();
    const QRectF bar = m_session.toolbarRect();
    m_toolbar->move(common::roundHalfEven(bar.x()), common::roundHalfEven(bar.y()));
    m_toolbar->setVisible(m_session.toolbarVisible());
    // Marks the chosen tool's button only while a tool is active.
    m_toolbar->setActiveButton(m_session.toolActive() ? toolButton(m_session.tool()) : std::nullopt);
    const QRectF panel = m_session.panelRect();
    // Lays the panel out with or without the font size row, at the width of the session's panel
    // rectangle.
    m_stylePanel->layOut(m_session.panelShowsFontSize(), panel.width());
    m_stylePanel->move(common::roundHalfEven(panel.x()), common::roundHalfEven(panel.y()));
    m_stylePanel->setVisible(m_session.panelVisible());
}

// Packs the pixel under a point as 0xBBGGRR, red in the low byte; RGB(255, 0, 16) gives 0x1000FF.
// A point off the canvas gives -1, which no packed colour can equal.
qint64 CaptureWindow::pixelAt(QPointF p) const
{
    const int x = common::roundHalfEven(p.x()), y = common::roundHalfEven(p.y());
    if (!m_canvas.valid(x, y))
        return -1;
    const QRgb c = m_canvas.pixel(x, y);
    return qint64(qRed(c)) | (qint64(qGreen(c)) << 8) | (qint64(qBlue(c)) << 16);
}

} // namespace capture
