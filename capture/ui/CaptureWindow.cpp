#include "capture/ui/CaptureWindow.h"

#include "capture/core/ImageSaver.h"
#include "capture/ui/AnnotationPainter.h"
#include "capture/ui/Colours.h"
#include "capture/ui/SaveDialog.h"
#include "capture/ui/StylePanel.h"
#include "capture/ui/Toolbar.h"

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
const QSizeF kLblPosSize(185, 17);
const QSizeF kLblInfoSize(175, 17);
const double kLabelPoints = 10.5;
const int kTextBoxStartWidth = 375 / 15;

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
        hooks.publish = [](const QImage &picture) { QGuiApplication::clipboard()->setImage(picture); };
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

    m_Picture1 = new Toolbar(this);
    m_Picture1->setObjectName(QStringLiteral("Picture1"));
    m_Picture1->hide();
    m_Picture2 = new StylePanel(this);
    m_Picture2->setObjectName(QStringLiteral("Picture2"));
    m_Picture2->hide();
    m_TextEdit = new QLineEdit(this);
    m_TextEdit->setObjectName(QStringLiteral("TextEdit"));
    m_TextEdit->setFrame(false);
    m_TextEdit->hide();
    connect(m_Picture1, &Toolbar::buttonClicked, this, &CaptureWindow::runToolbarButton);
    connect(m_TextEdit, &QLineEdit::textChanged, this, &CaptureWindow::growTextBox);

    m_session.start(m_canvas);
    syncWidgets();
}

CaptureWindow::~CaptureWindow() = default;

QImage CaptureWindow::ScrnCap() const
{
    const QRect area = pixelRect(m_session.selection());
    QImage out = m_canvas.copy(area);
    if (!out.isNull() && m_TextEdit->isVisible()) {
        QPainter painter(&out);
        m_TextEdit->render(&painter, m_TextEdit->pos() - area.topLeft());
    }
    return out;
}

void CaptureWindow::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.drawImage(event->rect(), m_canvas, event->rect());
    if (m_previewing && m_session.penDown())
        paintStroke(p, m_session.tool(), m_session.penStart(), m_previewEnd, m_Picture2->colour());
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
            p.fillRect(QRect(QPoint(roundHalfEven(place.x()), roundHalfEven(place.y())), QSize(4, 4)),
                colours::kSelection);
    }
    if (m_session.labelsVisible()) {
        QFont font;
        // The labels' face; where it is missing the installed CJK face stands in.
        font.setFamilies(
            {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Sans CJK SC")});
        font.setPointSizeF(kLabelPoints);
        p.setFont(font);
        p.setPen(colours::kSelection);
        p.drawText(QRectF(m_session.sizeLabelPos(), kLblPosSize), Qt::AlignLeft | Qt::AlignTop,
            m_session.sizeText());
        p.drawText(QRectF(m_session.colourLabelPos(), kLblInfoSize), Qt::AlignLeft | Qt::AlignTop,
            m_session.colourText());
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
    if (event->key() == Qt::Key_Escape)
        closeTool();
}

void CaptureWindow::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    QWidget::closeEvent(event);
    emit closed();
}

void CaptureWindow::runToolbarButton(int index)
{
    switch (m_session.toolbarButton(index)) {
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
    paintStroke(painter, m_session.tool(), m_session.penStart(), end, m_Picture2->colour());
    painter.end();
    commit();
}

QFont CaptureWindow::drawingFont() const
{
    QFont font = this->font();
    font.setPointSizeF(m_Picture2->fontSize());
    return font;
}

void CaptureWindow::finishText(QPointF release)
{
    const QColor colour = m_Picture2->colour();
    const QFont font = drawingFont();
    QPalette palette = m_TextEdit->palette();
    palette.setColor(QPalette::Text, colour);
    m_TextEdit->setPalette(palette);
    m_TextEdit->setFont(font);
    if (!m_TextEdit->isVisible()) {
        // The first click opens the box where the mouse let go.
        m_TextEdit->setGeometry(roundHalfEven(release.x()), roundHalfEven(release.y()), kTextBoxStartWidth,
            m_TextEdit->sizeHint().height());
        m_TextEdit->show();
        m_TextEdit->setFocus();
        return;
    }
    QPainter painter(&m_canvas);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(m_TextEdit->pos(), QSize(m_canvas.width(), m_canvas.height())),
        Qt::AlignLeft | Qt::AlignTop, m_TextEdit->text());
    painter.end();
    m_TextEdit->hide();
    m_TextEdit->clear();
    setFocus();
    commit();
}

void CaptureWindow::growTextBox()
{
    // Wide enough for the text in the drawing font; it never shrinks.
    const QMargins margins = m_TextEdit->textMargins() + m_TextEdit->contentsMargins();
    const int needed = QFontMetrics(m_TextEdit->font()).horizontalAdvance(m_TextEdit->text()) + margins.left()
        + margins.right() + 4;
    if (needed > m_TextEdit->width())
        m_TextEdit->resize(needed, m_TextEdit->height());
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
    m_closing = true;
    m_session.setHelpersShown(false, false);
    syncWidgets();
    const QImage picture = ScrnCap();
    if (!picture.isNull())
        m_hooks.publish(picture);
    close();
}

void CaptureWindow::saveAndClose()
{
    CutdSave(ScrnCap());
    closeTool();
}

void CaptureWindow::CutdSave(const QImage &picture)
{
    const QString fileName = m_hooks.chooseFileName(this);
    std::optional<SaveError> error;
    if (!fileName.isEmpty()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        error = SavePic(picture, fileName);
        QGuiApplication::restoreOverrideCursor();
    }
    if (fileName.isEmpty()) {
        // Cancelled: the picture stays on the clipboard.
        if (!picture.isNull())
            m_hooks.publish(picture);
    } else if (error) {
        // Nothing is lost: the picture stays on the clipboard as if the save
        // had been cancelled.
        m_hooks.reportError(this, saveErrorMessage(*error));
        if (!picture.isNull())
            m_hooks.publish(picture);
    } else {
        m_hooks.clearClipboard();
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
    const QRectF bar = m_session.toolbarRect();
    m_Picture1->move(roundHalfEven(bar.x()), roundHalfEven(bar.y()));
    m_Picture1->setVisible(m_session.toolbarVisible());
    const QRectF panel = m_session.panelRect();
    m_Picture2->layOut(m_session.panelShowsFontSize(), panel.width());
    m_Picture2->move(roundHalfEven(panel.x()), roundHalfEven(panel.y()));
    m_Picture2->setVisible(m_session.panelVisible());
}

qint64 CaptureWindow::pixelAt(QPointF p) const
{
    const int x = roundHalfEven(p.x()), y = roundHalfEven(p.y());
    if (!m_canvas.valid(x, y))
        return -1;
    const QRgb c = m_canvas.pixel(x, y);
    return qint64(qRed(c)) | (qint64(qGreen(c)) << 8) | (qint64(qBlue(c)) << 16);
}

} // namespace capture
