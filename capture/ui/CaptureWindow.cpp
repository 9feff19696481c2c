#include "capture/ui/CaptureWindow.h"

#include "capture/core/ImageSaver.h"
#include "capture/ui/AnnotationPainter.h"
#include "capture/ui/Colours.h"
#include "capture/ui/SaveDialog.h"
#include "capture/ui/StylePanel.h"
#include "capture/ui/Toolbar.h"
#include "common/Units.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

namespace capture {

namespace {
// Layout of the window's own read-outs, in pixels.
const QSizeF kSizeLabelSize(185, 17);
const QSizeF kColourLabelSize(175, 17);
const double kLabelPoints = 10.5;
const int kTextBoxStartWidth = common::pixelsFromUnits(375);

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
    case Tool::None:
        break;
    }
    return std::nullopt;
}

// The read-outs get a light backing so they stay readable over any screen.
void drawReadOut(QPainter &p, const QRectF &box, const QString &text)
{
    const QRectF used = p.boundingRect(box, Qt::AlignLeft | Qt::AlignTop, text).adjusted(-2, 0, 2, 0);
    p.fillRect(used, colours::kReadOutBacking);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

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
        hooks.publish = [](const QImage &picture) {
            QGuiApplication::clipboard()->setImage(picture);
            return common::Outcome::success();
        };
    }
    if (!hooks.clearClipboard)
        hooks.clearClipboard = [] { QGuiApplication::clipboard()->clear(); };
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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(capture.size());

    m_session.start(m_canvas);
    syncWidgets();
}

QFont CaptureWindow::readOutFont()
{
    QFont font;
    // The labels' face; where it is missing the installed CJK face stands in.
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(kLabelPoints);
    return font;
}

void CaptureWindow::prepareReadOuts()
{
    // Finding the face and loading its file is most of the first paint's
    // cost; the size read-out's characters stand for the rest.
    QFontMetrics(readOutFont()).boundingRect(QStringLiteral("0123456789 x RGB(,) #"));
}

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
    return m_textBox;
}

void CaptureWindow::buildPanels()
{
    // All three stay hidden until a selection is made; drawing the icons and
    // the palette and setting up the text box's font cost about a fifth of
    // the time to the frozen screen, so they are made when first needed.
    if (m_toolbar)
        return;
    m_textBox = new QLineEdit(this);
    m_textBox->setObjectName(QStringLiteral("TextEdit"));
    m_textBox->setFrame(false);
    m_textBox->hide();
    connect(m_textBox, &QLineEdit::textChanged, this, &CaptureWindow::growTextBox);
    m_textBox->installEventFilter(this);
    m_toolbar = new Toolbar(this);
    m_toolbar->setObjectName(QStringLiteral("Picture1"));
    m_toolbar->hide();
    connect(m_toolbar, &Toolbar::buttonClicked, this, &CaptureWindow::runToolbarButton);
    m_stylePanel = new StylePanel(this);
    m_stylePanel->setObjectName(QStringLiteral("Picture2"));
    m_stylePanel->hide();
}

CaptureWindow::~CaptureWindow() = default;

QImage CaptureWindow::selectionPicture() const
{
    const QRect area = pixelRect(m_session.selection());
    // An empty rectangle would copy the whole picture.
    if (area.isEmpty())
        return {};
    QImage out = m_canvas.copy(area);
    if (!out.isNull() && m_textBox && m_textBox->isVisible()) {
        QPainter painter(&out);
        m_textBox->render(&painter, m_textBox->pos() - area.topLeft());
    }
    return out;
}

void CaptureWindow::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.drawImage(event->rect(), m_canvas, event->rect());
    if (m_previewing && m_session.penDown())
        paintStroke(p, m_session.tool(), m_session.penStart(), m_previewEnd, stylePanel()->colour());
    const Selection &s = m_session.selection();
    // The frame Shape1, the handles Image1(0..7) and the read-outs LblPos and
    // lblInfo are painted over the picture, so a copy never holds them.
    if (m_session.frameVisible()) {
        const QRect frame = pixelRect(s);
        p.setPen(colours::kSelection);
        p.setBrush(Qt::NoBrush);
        if (frame.width() > 0 && frame.height() > 0)
            p.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    if (m_session.handlesVisible()) {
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
}

void CaptureWindow::mousePressEvent(QMouseEvent *event)
{
    if (m_closing)
        return;
    const QPointF pos = event->position();
    if (const auto handle = m_session.handleAt(pos)) {
        // The handle takes the press and everything until the release.
        m_draggedHandle = *handle;
        m_session.handlePress(*handle);
    } else if (m_session.press(event->button(), pos)) {
        m_previewing = true;
        m_previewEnd = m_session.strokeEnd(pos);
    }
    syncWidgets();
    update();
}

void CaptureWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_closing)
        return;
    const QPointF pos = event->position();
    if (m_draggedHandle >= 0) {
        m_session.handleMove(m_draggedHandle, pos);
    } else if (const auto handle = m_session.handleAt(pos); handle && event->buttons() == Qt::NoButton) {
        m_session.handleMove(*handle, pos);
    } else {
        m_session.setPixelUnderPointer(pixelAt(pos));
        if (m_session.toolActive() && m_session.penDown())
            m_previewEnd = m_session.strokeEnd(pos);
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
        m_draggedHandle = -1;
        m_session.handleRelease();
    } else {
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
    copyAndClose();
}

void CaptureWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys a child's box passed on (the font size's, say) are not commands.
    if (m_closing || (focusWidget() && focusWidget() != this && event->key() != Qt::Key_Escape))
        return;
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    const bool ctrl = mods == Qt::ControlModifier;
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
    case Qt::Key_Down:
        if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
            const int dx = event->key() == Qt::Key_Left ? -step : event->key() == Qt::Key_Right ? step : 0;
            const int dy = event->key() == Qt::Key_Up ? -step : event->key() == Qt::Key_Down ? step : 0;
            if (m_session.nudgeSelection(QPointF(dx, dy))) {
                syncWidgets();
                update();
            }
        }
        return;
    default:
        break;
    }
    if (ctrl && event->key() == Qt::Key_C)
        copyAndClose();
    else if (ctrl && event->key() == Qt::Key_S)
        runToolbarButton(ToolbarButton::SaveAndClose);
    else if (ctrl && event->key() == Qt::Key_Z)
        runToolbarButton(ToolbarButton::Undo);
    else if ((ctrl && event->key() == Qt::Key_Y)
        || (mods == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Z))
        runToolbarButton(ToolbarButton::Redo);
}

void CaptureWindow::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    QWidget::closeEvent(event);
    emit closed();
}

void CaptureWindow::runToolbarButton(ToolbarButton button)
{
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
    if (m_session.tool() == Tool::Text) {
        finishText(release);
        return;
    }
    QPainter painter(&m_canvas);
    paintStroke(painter, m_session.tool(), m_session.penStart(), end, stylePanel()->colour());
    painter.end();
    commit();
}

QFont CaptureWindow::drawingFont()
{
    QFont font = this->font();
    font.setPointSizeF(stylePanel()->fontSize());
    return font;
}

void CaptureWindow::finishText(QPointF release)
{
    const QColor colour = stylePanel()->colour();
    const QFont font = drawingFont();
    QPalette palette = m_textBox->palette();
    palette.setColor(QPalette::Text, colour);
    m_textBox->setPalette(palette);
    m_textBox->setFont(font);
    if (!m_textBox->isVisible()) {
        // The first click opens the box where the mouse let go.
        m_textBox->setGeometry(common::roundHalfEven(release.x()), common::roundHalfEven(release.y()),
            kTextBoxStartWidth, m_textBox->sizeHint().height());
        m_textBox->show();
        m_textBox->setFocus();
        return;
    }
    commitText();
}

void CaptureWindow::commitText()
{
    // The box draws its own text into the picture, without its background,
    // caret or selection: the text lands on exactly the pixels it was shown
    // on, whatever margins the box keeps inside.
    const QPalette shown = m_textBox->palette();
    QPalette clear = shown;
    clear.setColor(QPalette::Base, Qt::transparent);
    m_textBox->setPalette(clear);
    m_textBox->deselect();
    setFocus();
    QPainter painter(&m_canvas);
    m_textBox->render(&painter, m_textBox->pos(), QRegion(), QWidget::DrawChildren);
    painter.end();
    m_textBox->setPalette(shown);
    m_textBox->hide();
    m_textBox->clear();
    commit();
}

void CaptureWindow::cancelText()
{
    m_textBox->hide();
    m_textBox->clear();
    setFocus();
}

bool CaptureWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_textBox || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Escape:
        // Drops the text being typed only, not the whole capture.
        cancelText();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Taken here: the box would pass it on to the window, which copies.
        commitText();
        update();
        break;
    default:
        return false;
    }
    return true;
}

void CaptureWindow::growTextBox()
{
    // Wide enough for the text in the drawing font; it never shrinks.
    const QMargins margins = m_textBox->textMargins() + m_textBox->contentsMargins();
    const int needed = QFontMetrics(m_textBox->font()).horizontalAdvance(m_textBox->text()) + margins.left()
        + margins.right() + 4;
    if (needed > m_textBox->width())
        m_textBox->resize(needed, m_textBox->height());
}

void CaptureWindow::commit()
{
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
    close();
}

void CaptureWindow::saveAndClose()
{
    const QImage picture = selectionPicture();
    if (picture.isNull()) {
        m_hooks.reportError(this, QStringLiteral("没有可保存的图片"));
        return;
    }
    if (saveWithDialog(picture))
        closeTool();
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
        if (fileName.isEmpty())
            return publish(picture);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const common::Outcome saved = SavePic(picture, fileName);
        QGuiApplication::restoreOverrideCursor();
        if (saved) {
            m_hooks.clearClipboard();
            return true;
        }
        m_hooks.reportError(this, saved.message());
    }
}

void CaptureWindow::closeTool()
{
    if (m_closing)
        return;
    close();
}

void CaptureWindow::syncWidgets()
{
    setCursor(cursorOf(m_session.pointer()));
    if (!m_session.toolbarVisible() && !m_session.panelVisible() && !m_toolbar)
        return;
    buildPanels();
    const QRectF bar = m_session.toolbarRect();
    m_toolbar->move(common::roundHalfEven(bar.x()), common::roundHalfEven(bar.y()));
    m_toolbar->setVisible(m_session.toolbarVisible());
    m_toolbar->setActiveButton(m_session.toolActive() ? toolButton(m_session.tool()) : std::nullopt);
    const QRectF panel = m_session.panelRect();
    m_stylePanel->layOut(m_session.panelShowsFontSize(), panel.width());
    m_stylePanel->move(common::roundHalfEven(panel.x()), common::roundHalfEven(panel.y()));
    m_stylePanel->setVisible(m_session.panelVisible());
}

qint64 CaptureWindow::pixelAt(QPointF p) const
{
    const int x = common::roundHalfEven(p.x()), y = common::roundHalfEven(p.y());
    if (!m_canvas.valid(x, y))
        return -1;
    const QRgb c = m_canvas.pixel(x, y);
    return qint64(qRed(c)) | (qint64(qGreen(c)) << 8) | (qint64(qBlue(c)) << 16);
}

} // namespace capture
