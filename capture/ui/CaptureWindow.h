#pragma once

#include "capture/core/CaptureSession.h"
#include "common/Outcome.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace capture {

class StylePanel;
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
    // (ScrnCap.) Null for an empty selection.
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
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runToolbarButton(ToolbarButton button);
    void finishStroke(QPointF release);
    void finishText(QPointF release);
    // Draws the text box's text into the picture as one annotation.
    void commitText();
    void cancelText();
    void commit();
    void copyAndClose();
    void saveAndClose();
    // CutdSave: asks for a file name and writes the picture. False when the
    // picture could be neither saved nor left on the clipboard.
    bool saveWithDialog(const QImage &picture);
    // Leaves the picture on the clipboard or says why it cannot.
    bool publish(const QImage &picture);
    void closeTool();
    void syncWidgets();
    void buildPanels();
    void growTextBox();
    QFont drawingFont();
    qint64 pixelAt(QPointF p) const;

    CaptureHooks m_hooks;
    CaptureSession m_session;
    QImage m_canvas;
    QPointF m_previewEnd;
    bool m_previewing = false;
    int m_draggedHandle = -1;
    bool m_closing = false;
    // The toolbar (Picture1), the style panel (Picture2) and the text tool's
    // box (TextEdit).
    Toolbar *m_toolbar = nullptr;
    StylePanel *m_stylePanel = nullptr;
    QLineEdit *m_textBox = nullptr;
};

} // namespace capture
