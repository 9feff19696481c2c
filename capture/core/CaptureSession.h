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
#include <vector>

namespace capture {

enum class Pointer { Default, Arrow, Cross, Move, SizeFDiag, SizeBDiag, SizeVer, SizeHor };
enum class Tool { None, Rectangle, Ellipse, Text, Arrow, Pixelate, Counter, Highlighter, Line };
// No selection yet (a press starts one), or a selection exists.
enum class SelMode { Draw, Move };

// What a toolbar button asks of the window once the session has done its part.
enum class Command { None, ShowPicture, Copy, Save, Close, Pin };

// What the user is doing with the mouse right now.
enum class Activity {
    Idle,
    // A resize handle took the press and follows the pointer.
    DraggingHandle,
    // A drawing stroke runs from a press inside the selection.
    Stroking,
};

// Which of the window's helpers are on the screen.
struct Shown {
    bool frame = false;
    bool labels = false;
    bool handles = false;
    bool toolbar = false;
    bool panel = false;
    bool operator==(const Shown &) const = default;
};

// What the session is showing and doing, in one value.
struct SessionState {
    SelMode selMode = SelMode::Draw;
    // A drawing tool is chosen: the selection is frozen and presses draw.
    bool toolChosen = false;
    Activity activity = Activity::Idle;
    // A right-button release closes the tool, unless a selection was just
    // given up by a press (then only the next one does).
    bool rightReleaseCloses = true;
    Shown shown;
    bool operator==(const SessionState &) const = default;
};

// The capture window's interaction state without any widget: the selection,
// its move and resize, the handles, the labels' places, the toolbar and style
// panel placement, the drawing tool and the picture history. The window feeds
// it mouse events and paints what it says.
class CaptureSession {
public:
    static constexpr QSizeF kHandleSize {4, 4};
    // The part of the toolbar with the first nine buttons, which the
    // placement rule right-aligns to the selection.
    static constexpr QSizeF kToolbarSize {241, 26};
    // The whole toolbar: the later tools continue it to the right.
    static constexpr double kToolbarFullWidth = 375;
    static constexpr int kThinnestLine = 1;
    static constexpr int kThickestLine = 20;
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
    // Moves one edge of a finished selection out (grow) or in by a pixel
    // (Ctrl+arrows, Ctrl+Shift+arrows); the edge is the one the arrow
    // points to. Kept on the screen and never below zero size.
    bool resizeSelection(Qt::Edge edge, bool grow);

    // Resize handles.
    void handlePress(int i);
    void handleMove(int i, QPointF at);
    void handleRelease();
    // Which handle, if any, lies under the point (only while shown).
    std::optional<int> handleAt(QPointF p) const;

    Command toolbarButton(ToolbarButton button);
    // The picture to show after ShowPicture.
    const QImage &pictureToShow() const { return m_shownPicture; }

    // The drawing tools' line width in device pixels (1 to 20, 1 at start).
    int lineWidth() const { return m_lineWidth; }
    // The mouse wheel while a drawing tool is chosen: thicker for steps > 0.
    // False when no tool is chosen or the width is already at its limit.
    bool changeLineWidth(int steps);
    // The number the counter tool puts down next: one more than the
    // counters in the picture shown.
    int nextCounterNumber() const;

    // Drawing strokes.
    QPointF strokeEnd(QPointF p) const { return clampToSelection(m_selection, p); }
    // The annotation is in the picture: record it.
    void commit(const QImage &picture);

    const Selection &selection() const { return m_selection; }
    const SessionState &state() const { return m_state; }
    SelMode selMode() const { return m_state.selMode; }
    bool moveMode() const { return m_state.selMode == SelMode::Move; }
    bool toolActive() const { return m_state.toolChosen; }
    bool penDown() const { return m_state.activity == Activity::Stroking; }
    QPointF penStart() const { return QPointF(m_penX, m_penY); }
    Tool tool() const { return m_tool; }
    bool rightReleaseCloses() const { return m_state.rightReleaseCloses; }
    bool handleDragging() const { return m_state.activity == Activity::DraggingHandle; }
    Pointer pointer() const { return m_pointer; }
    bool frameVisible() const { return m_state.shown.frame; }
    bool labelsVisible() const { return m_state.shown.labels; }
    bool handlesVisible() const { return m_state.shown.handles; }
    bool toolbarVisible() const { return m_state.shown.toolbar; }
    bool panelVisible() const { return m_state.shown.panel; }
    // The whole toolbar, later tools included.
    QRectF toolbarRect() const
    {
        return QRectF(m_toolbarPos, QSizeF(kToolbarFullWidth, kToolbarSize.height()));
    }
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
    void discardSelection(QPointF p);
    void placeToolbar();
    void chooseTool(ToolbarButton button);
    void updateSizeText();

    QSizeF m_screen;
    Selection m_selection;
    SessionState m_state;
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
    QPointF m_toolbarPos;
    QPointF m_panelPos;
    QString m_sizeText = QStringLiteral("宽X高");
    QString m_colourText = QStringLiteral("Label2");

    int m_lineWidth = kThinnestLine;
    // How many counters each history entry holds (by entry index).
    std::vector<int> m_countersAt = std::vector<int>(2, 0);
    SnapshotHistory m_history;
    QImage m_shownPicture;
};

// The shortest decimal text that reads back as the same single-precision
// value ("12", "12.5", "0.1").
QString shortestText(float value);

} // namespace capture
