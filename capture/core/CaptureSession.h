#pragma once

#include "capture/core/Geometry.h"
#include "capture/core/SnapshotHistory.h"
#include "capture/core/ToolbarButton.h"
#include "common/Units.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <Qt>

#include <optional>

namespace capture {

enum class Pointer { Default, Arrow, Cross, Move, SizeFDiag, SizeBDiag, SizeVer, SizeHor };
enum class Tool { None, Rectangle, Ellipse, Text, Arrow };
// No selection yet (a press starts one), or a selection exists.
enum class SelMode { Draw, Move };

// What a toolbar button asks of the window once the session has done its part.
enum class Command { None, ShowPicture, Copy, Save, Close };

// The capture window's interaction state without any widget: the selection,
// its move and resize, the handles, the labels' places, the toolbar and style
// panel placement, the drawing tool and the picture history. The window feeds
// it mouse events and paints what it says.
class CaptureSession {
public:
    static constexpr QSizeF kHandleSize {4, 4};
    static constexpr QSizeF kToolbarSize {241, 26};
    static constexpr double kPanelHeight = 37;
    static constexpr double kPanelWideWidth = common::pixelsFromUnitsExact(3620);
    static constexpr double kFontSectionWidth = 73;
    static constexpr double kLabelHeight = 17;

    explicit CaptureSession(QSizeF screen);

    // The clean capture, shown at start-up.
    void start(const QImage &capture);

    // Window mouse events (positions in screen pixels). press returns true
    // when a drawing stroke started; release returns true when the tool
    // closes.
    bool press(Qt::MouseButton button, QPointF p);
    void move(Qt::MouseButtons held, QPointF p);
    bool release(Qt::MouseButton button);
    // The rectangle to copy when a double-click copies and closes.
    std::optional<QRect> doubleClick() const;
    // The pixel read-out under the pointer; -1 for a point off the picture.
    void setPixelUnderPointer(qint64 colour);

    // Moves a finished selection by whole pixels (the arrow keys), kept on
    // the screen; false when there is none to move or a tool holds it.
    bool nudgeSelection(QPointF delta);

    // Resize handles.
    void handlePress(int i);
    void handleMove(int i, QPointF at);
    void handleRelease();
    // Which handle, if any, lies under the point (only while shown).
    std::optional<int> handleAt(QPointF p) const;

    Command toolbarButton(ToolbarButton button);
    // The picture to show after ShowPicture.
    const QImage &pictureToShow() const { return m_shownPicture; }

    // Drawing strokes.
    QPointF strokeEnd(QPointF p) const { return clampToSelection(m_selection, p); }
    // The annotation is in the picture: record it.
    void commit(const QImage &picture);

    const Selection &selection() const { return m_selection; }
    SelMode selMode() const { return m_selMode; }
    bool moveMode() const { return m_selMode == SelMode::Move; }
    bool toolActive() const { return m_toolActive; }
    bool penDown() const { return m_penDown; }
    QPointF penStart() const { return QPointF(m_penX, m_penY); }
    Tool tool() const { return m_tool; }
    int keepOpen() const { return m_keepOpen; }
    bool handleDragging() const { return m_handleDrag == HandleDrag::Start; }
    Pointer pointer() const { return m_pointer; }
    bool frameVisible() const { return m_frameVisible; }
    bool labelsVisible() const { return m_labelsVisible; }
    bool handlesVisible() const { return m_handlesVisible; }
    bool toolbarVisible() const { return m_toolbarVisible; }
    bool panelVisible() const { return m_panelVisible; }
    QRectF toolbarRect() const { return QRectF(m_toolbarPos, kToolbarSize); }
    QRectF panelRect() const;
    // The text tool's panel shows the font-size section.
    bool panelShowsFontSize() const { return m_tool == Tool::Text; }
    QString sizeText() const { return m_sizeText; }
    QString colourText() const { return m_colourText; }
    QPointF sizeLabelPos() const;
    QPointF colourLabelPos() const;
    std::array<QPointF, 8> handles() const { return handlePlaces(m_selection, kHandleSize); }
    const SnapshotHistory &history() const { return m_history; }
    // Hides the toolbar and panel (before a copy), and shows them again.
    void setHelpersShown(bool toolbar, bool panel);

private:
    enum class HandleDrag { None, Start, Stop };

    void discardSelection(QPointF p);
    void placeToolbar();
    void chooseTool(ToolbarButton button);
    void updateSizeText();

    QSizeF m_screen;
    Selection m_selection;
    SelMode m_selMode = SelMode::Draw;
    HandleDrag m_handleDrag = HandleDrag::None;
    bool m_toolActive = false;
    bool m_penDown = false;
    // 0: the next right-button release closes the tool.
    int m_keepOpen = 0;
    // The fixed corner while a selection is drawn; its left and top when a
    // move starts.
    double m_anchorX = 0;
    double m_anchorY = 0;
    // The pointer at the press that starts a move.
    double m_grabX = 0;
    double m_grabY = 0;
    // SelRect: the selection taken at a press on it; the double-click tests it.
    QRect m_pressedSelection;
    Edges m_edges;
    // Where the stroke in progress started.
    float m_penX = 0;
    float m_penY = 0;
    // CurTool, and LastButton: the toolbar button clicked last.
    Tool m_tool = Tool::None;
    ToolbarButton m_lastButton = ToolbarButton::Undo;

    Pointer m_pointer = Pointer::Cross;
    bool m_frameVisible = false;
    bool m_labelsVisible = false;
    bool m_handlesVisible = false;
    bool m_toolbarVisible = false;
    bool m_panelVisible = false;
    QPointF m_toolbarPos;
    QPointF m_panelPos;
    QString m_sizeText = QStringLiteral("宽X高");
    QString m_colourText = QStringLiteral("Label2");

    SnapshotHistory m_history;
    QImage m_shownPicture;
};

// The shortest decimal text that reads back as the same single-precision
// value ("12", "12.5", "0.1").
QString shortestText(float value);

} // namespace capture
