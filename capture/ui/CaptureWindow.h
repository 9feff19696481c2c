#pragma once

#include "capture/core/CaptureSession.h"
#include "capture/ui/AnnotationPainter.h"
#include "common/Outcome.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <functional>

class QLineEdit;
class QTimer;

namespace capture {

class StylePanel;
class TextTool;
class Toolbar;

// What the window hands to the world outside; tests replace these.
struct CaptureHooks {
    // The file name chosen in the save dialog; empty when cancelled.
    std::function<QString(QWidget *parent)> chooseFileName;
    // Shows a failed save's message.
    std::function<void(QWidget *parent, const QString &message)> reportError;
    // The copied picture goes to the clipboard, where it must outlive us; a
    // failure says why it would not.
    std::function<common::Outcome(const QImage &picture)> publish;
    // A picture that was saved leaves the clipboard empty.
    std::function<void()> clearClipboard;
    // The selection, with its marks, goes into a pin window of its own at
    // the selection's place on the screen (window coordinates).
    std::function<void(const QImage &picture, QPoint at)> pin;
    // The selection was copied, saved or pinned: its rectangle in window
    // coordinates.
    std::function<void(const QRect &selection)> selectionTaken;
};

// The full-screen window over the frozen screen: the selection, its frame,
// handles and labels, the toolbar, the style panel and the drawing.
class CaptureWindow : public QWidget {
    Q_OBJECT
public:
    explicit CaptureWindow(const QImage &capture, CaptureHooks hooks = {}, QWidget *parent = nullptr);
    ~CaptureWindow() override;

    // The annotated picture (without frame, labels, handles or toolbars).
    const QImage &picture() const { return m_canvas; }
    // What a copy takes: the selection's pixels, an open text box included,
    // never the frame, labels, handles, toolbar or panel.
    // Null for an empty selection. (ScrnCap.)
    QImage selectionPicture() const;

    const CaptureSession &session() const { return m_session; }
    // The face of the size and colour read-outs.
    static QFont readOutFont();
    // Sets up the read-outs' face ahead of the first paint, for a start that
    // has time to spare while the screen is being read.
    static void prepareReadOuts();
    // Made on first use.
    Toolbar *toolbar();
    StylePanel *stylePanel();
    QLineEdit *textBox();

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void runToolbarButton(ToolbarButton button);
    void finishStroke(QPointF release);
    // Return in the text box: its text becomes one annotation.
    void commitText();
    void commit();
    void copyAndClose();
    enum AfterPinning { CloseCapture, KeepCapture };
    // Puts the selection in a pin window (P closes the capture, Shift+P
    // keeps it open for further pins).
    void pinSelection(AfterPinning after);
    // The current stroke as it would be drawn with its end at `end`.
    Stroke currentStroke(QPointF end);
    void showLineWidth(QPointF at);
    bool toolKey(int key);
    void saveAndClose();
    // CutdSave: asks for a file name and writes the picture. False when the
    // picture could be neither saved nor left on the clipboard.
    bool saveWithDialog(const QImage &picture);
    // Leaves the picture on the clipboard or says why it cannot.
    bool publish(const QImage &picture);
    void closeTool();
    void syncWidgets();
    void buildPanels();
    QFont drawingFont();
    qint64 pixelAt(QPointF p) const;

    CaptureHooks m_hooks;
    CaptureSession m_session;
    QImage m_canvas;
    QPointF m_previewEnd;
    // The highlighter's path so far.
    QPolygonF m_strokePath;
    // The line width read-out shows briefly after a wheel turn.
    QTimer *m_lineWidthTimer = nullptr;
    QPointF m_lineWidthAt;
    bool m_previewing = false;
    int m_draggedHandle = -1;
    bool m_closing = false;
    // The toolbar (Picture1), the style panel (Picture2) and the text tool.
    Toolbar *m_toolbar = nullptr;
    StylePanel *m_stylePanel = nullptr;
    TextTool *m_textTool = nullptr;
};

} // namespace capture
