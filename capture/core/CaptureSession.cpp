/*
 * Holds the state of an interactive capture. A selection is drawn, then moved, nudged or resized
 * by its handles, and a toolbar, a chosen drawing tool and a picture history sit around it. The
 * window feeds it pointer, handle, nudge and toolbar events, then reads back the pointer shape,
 * which helpers to show and the Commands to carry out. start() loads the capture and enters Draw
 * mode, and a left release switches to Move mode; after that, a press either grabs the selection
 * or discards it. m_countersAt keeps, for each history position, the number of counters drawn, so
 * nextCounterNumber follows undo and redo.
 */
#include "capture/core/CaptureSession.h"
#include "common/Units.h"

#include <algorithm>
#include <charconv>

namespace capture {

namespace {
// Handles 0 and 6 share one diagonal and 2 and 4 the other, while 1 and 5 are vertical; every
// other index, including 3, 7 and any out of range, gets the horizontal pointer.
Pointer handlePointer(int i)
{
    switch (i) {
    case 0:
    case 6:
        return Pointer::SizeFDiag;
    case 2:
    case 4:
        return Pointer::SizeBDiag;
    case 1:
    case 5:
        return Pointer::SizeVer;
    default:
        return Pointer::SizeHor;
    }
}
} // namespace

// std::to_chars without a precision writes the shortest text that reads back as the same float, so
// 12.5f gives "12.5" and 100 gives "100".
QString shortestText(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

CaptureSession::CaptureSession(QSizeF screen)
    : m_screen(screen)
{
    // The toolbar waits above the screen until a selection exists.
    m_toolbarPos = QPointF(0, -kToolbarSize.height());
}

// Hands the capture to the history, then goes back to drawing a fresh selection with no tool
// chosen.
void CaptureSession::start(const QImage &capture)
{
    m_history.takeFirst(capture);
    m_state.selMode = SelMode::Draw;
    m_state.toolChosen = false;
    m_pointer = Pointer::Cross;
}

// Returns true only when a stroke begins. With a tool chosen, a press strictly inside the
// selection starts stroking at that pen point, and a press anywhere else does nothing. Without a
// tool, Draw mode starts a zero-size selection anchored at the press. Move mode grabs the
// selection when the press lies in its pixel rectangle and discards it otherwise; a right press
// inside also discards it.
bool CaptureSession::press(Qt::MouseButton button, QPointF p)
{
    if (m_state.toolChosen) {
        if (!m_selection.containsStrictly(float(p.x()), float(p.y())))
            return false;
        m_state.activity = Activity::Stroking;
        m_penX = float(p.x());
        m_penY = float(p.y());
        return true;
    }
    m_state.shown.toolbar = false;
    if (m_state.selMode == SelMode::Draw) {
        m_selection = Selection {float(p.x()), float(p.y()), 0, 0};
        m_state.shown.frame = true;
        m_anchorX = p.x();
        m_anchorY = p.y();
        // From here on, the matching right release reports true.
        if (button == Qt::RightButton)
            m_state.rightReleaseCloses = true;
        return false;
    }
    m_pointer = Pointer::Cross;
    // The pixel rectangle at press time is kept so that doubleClick can test the grab point
    // against it.
    m_pressedSelection = pixelRect(m_selection);
    // The press is rounded half to even before the test, so 2.5 becomes 2 and 3.5 becomes 4.
    if (pointInRect(m_pressedSelection, common::roundHalfEven(p.x()), common::roundHalfEven(p.y()))) {
        m_grabX = p.x();
        m_grabY = p.y();
        if (button == Qt::RightButton)
            discardSelection(p);
    } else {
        discardSelection(p);
    }
    return false;
}

// Collapses the selection to zero size at p, hides its frame, labels and handles, and returns to
// Draw mode with the anchor at p, so the next drag spans from there.
void CaptureSession::discardSelection(QPointF p)
{
    m_selection = Selection {float(p.x()), float(p.y()), 0, 0};
    m_anchorX = p.x();
    m_anchorY = p.y();
    m_state.shown.frame = false;
    m_state.shown.labels = false;
    m_state.shown.handles = false;
    m_pointer = Pointer::Default;
    m_state.selMode = SelMode::Draw;
    m_state.rightReleaseCloses = false;
}

// Only the red, green and blue parts appear in the text, for example RGB(255,0,16).
void CaptureSession::setPixelUnderPointer(qint64 colour)
{
    const ColourParts parts = splitColour(colour);
    m_colourText = QStringLiteral("RGB(%1,%2,%3)").arg(parts.red).arg(parts.green).arg(parts.blue);
}

// Does nothing while a tool is chosen. Otherwise the pointer shape follows whether p lies strictly
// inside the selection, and only a drag changes the selection. In Move mode the selection shifts
// by p's offset from the grab point, with the screen size passed along. In Draw mode it spans from
// the anchor to p and the size text is refreshed.
void CaptureSession::move(Qt::MouseButtons held, QPointF p)
{
    if (m_state.toolChosen)
        return;
    m_pointer = m_selection.containsStrictly(float(p.x()), float(p.y())) ? Pointer::Move : Pointer::Cross;
    // The buttons held must be exactly the left one, so holding left and right together changes
    // nothing.
    if (held != Qt::MouseButtons(Qt::LeftButton))
        return;
    if (m_state.selMode == SelMode::Move) {
        m_pointer = Pointer::Move;
        m_selection = movedSelection(
            m_selection, QPointF(m_anchorX, m_anchorY), QPointF(m_grabX, m_grabY), p, m_screen);
    } else {
        m_selection = spannedSelection(m_selection, QPointF(m_anchorX, m_anchorY), p);
        updateSizeText();
        m_pointer = Pointer::Cross;
    }
    m_state.shown.handles = true;
    m_state.shown.frame = true;
    m_state.shown.labels = true;
}

// Any other button only reports whether its release closes. A left release enters Move mode,
// re-anchors at the selection's top-left and shows the toolbar beside it.
bool CaptureSession::release(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return m_state.rightReleaseCloses;
    m_state.selMode = SelMode::Move;
    m_anchorX = m_selection.left;
    m_anchorY = m_selection.top;
    placeToolbar();
    m_state.shown.toolbar = true;
    return false;
}

// Gives the selection's pixel rectangle only when the last grab point lay inside the rectangle the
// selection had at that press.
std::optional<QRect> CaptureSession::doubleClick() const
{
    if (!pointInRect(m_pressedSelection, common::roundHalfEven(m_grabX), common::roundHalfEven(m_grabY)))
        return std::nullopt;
    return pixelRect(m_selection);
}

// Refused while drawing, with a tool chosen or during a handle drag. The call grabs at the origin
// and points at delta, anchored at the current top-left, so the selection shifts by delta.
bool CaptureSession::nudgeSelection(QPointF delta)
{
    if (m_state.selMode != SelMode::Move || m_state.toolChosen
        || m_state.activity == Activity::DraggingHandle)
        return false;
    const QPointF at(m_selection.left, m_selection.top);
    m_selection = movedSelection(m_selection, at, QPointF(), delta, m_screen);
    m_anchorX = m_selection.left;
    m_anchorY = m_selection.top;
    placeToolbar();
    return true;
}

// Moves the given edge by one pixel. Returns false when resizedSelection leaves the selection
// unchanged, and in that case the size text and the toolbar stay as they were.
bool CaptureSession::resizeSelection(Qt::Edge edge, bool grow)
{
    if (m_state.selMode != SelMode::Move || m_state.toolChosen
        || m_state.activity == Activity::DraggingHandle)
        return false;
    const Selection before = m_selection;
    m_selection = resizedSelection(m_selection, edge, grow ? 1 : -1, m_screen);
    if (m_selection == before)
        return false;
    updateSizeText();
    m_anchorX = m_selection.left;
    m_anchorY = m_selection.top;
    placeToolbar();
    return true;
}

// At history position 1 any chosen tool is dropped. A drag then starts only in Move mode with no
// tool: it records the four edges and hides the toolbar and the panel.
void CaptureSession::handlePress(int)
{
    if (m_history.position() == 1)
        m_state.toolChosen = false;
    if (m_state.toolChosen || m_state.selMode != SelMode::Move)
        return;
    m_state.activity = Activity::DraggingHandle;
    m_edges = Edges {m_selection.left, m_selection.top, m_selection.right(), m_selection.bottom()};
    m_state.shown.toolbar = false;
    m_state.shown.panel = false;
    // After the history is truncated, m_countersAt gets two zero entries, so commit and
    // nextCounterNumber can index positions 0 and 1.
    m_history.truncate();
    m_countersAt.assign(2, 0);
}

// The pointer shape follows the handle even when no drag runs. During a drag, the selection is
// rebuilt from the edges recorded at the press, and the anchor tracks its new top-left.
void CaptureSession::handleMove(int i, QPointF at)
{
    m_pointer = handlePointer(i);
    if (m_state.activity != Activity::DraggingHandle)
        return;
    m_selection = dragHandle(i, m_edges, m_selection, at, kHandleSize);
    updateSizeText();
    m_anchorX = m_selection.left;
    m_anchorY = m_selection.top;
}

// Ends any handle drag and shows the toolbar beside the selection where it now lies.
void CaptureSession::handleRelease()
{
    m_state.activity = Activity::Idle;
    placeToolbar();
    m_state.shown.toolbar = true;
}

std::optional<int> CaptureSession::handleAt(QPointF p) const
{
    // Hidden handles give no hit; each visible one is a kHandleSize square at its place from
    // handles().
    if (!m_state.shown.handles)
        return std::nullopt;
    const auto places = handles();
    // Where handles overlap (a tiny selection) the higher-numbered one wins.
    for (int i = 7; i >= 0; --i) {
        if (QRectF(places[size_t(i)], kHandleSize).contains(p))
            return i;
    }
    return std::nullopt;
}

// Drawing tools choose the tool and return Command::None, and the other buttons map to a command.
// Every button, even an Undo with nothing to undo, becomes m_lastButton, which chooseTool uses to
// toggle the panel.
Command CaptureSession::toolbarButton(ToolbarButton button)
{
    Command command = Command::None;
    switch (button) {
    case ToolbarButton::Rectangle:
    case ToolbarButton::Ellipse:
    case ToolbarButton::Text:
    case ToolbarButton::Arrow:
    case ToolbarButton::Pixelate:
    case ToolbarButton::Counter:
    case ToolbarButton::Highlighter:
    case ToolbarButton::Line:
        chooseTool(button);
        break;
    case ToolbarButton::Pin:
        command = Command::Pin;
        break;
    case ToolbarButton::Undo:
        // A successful undo or redo stores the picture to show and asks for it with
        // Command::ShowPicture.
        if (auto picture = m_history.undo()) {
            m_shownPicture = *picture;
            command = Command::ShowPicture;
        } else {
            // Undo on the clean capture gives the selection up.
            m_state.selMode = SelMode::Draw;
            m_state.shown.frame = false;
            m_state.shown.toolbar = false;
            m_state.shown.panel = false;
            m_state.shown.labels = false;
            m_state.shown.handles = false;
            m_selection.width = 0;
            m_selection.height = 0;
            m_state.toolChosen = false;
        }
        break;
    case ToolbarButton::Redo:
        if (auto picture = m_history.redo()) {
            m_shownPicture = *picture;
            command = Command::ShowPicture;
        }
        break;
    case ToolbarButton::SaveAndClose:
        command = Command::Save;
        break;
    case ToolbarButton::Exit:
        command = Command::Close;
        break;
    case ToolbarButton::CopyAndClose:
        command = Command::Copy;
        break;
    }
    m_lastButton = button;
    return command;
}

void CaptureSession::chooseTool(ToolbarButton button)
{
    // The panel lines up with the toolbar's left edge at the height panelTop gives it. The first
    // tool shows the panel, the same tool pressed again while it is shown hides it, and a
    // different tool keeps it shown.
    m_panelPos.setX(m_toolbarPos.x());
    m_panelPos.setY(panelTop(toolbarRect(), float(kPanelHeight), float(m_screen.height())));
    if (!m_state.shown.panel)
        m_state.shown.panel = true;
    else if (m_lastButton == button)
        m_state.shown.panel = false;
    m_state.toolChosen = true;
    switch (button) {
    case ToolbarButton::Rectangle:
        m_tool = Tool::Rectangle;
        break;
    case ToolbarButton::Ellipse:
        m_tool = Tool::Ellipse;
        break;
    case ToolbarButton::Text:
        m_tool = Tool::Text;
        break;
    case ToolbarButton::Pixelate:
        m_tool = Tool::Pixelate;
        break;
    case ToolbarButton::Counter:
        m_tool = Tool::Counter;
        break;
    case ToolbarButton::Highlighter:
        m_tool = Tool::Highlighter;
        break;
    case ToolbarButton::Line:
        m_tool = Tool::Line;
        break;
    // ToolbarButton::Arrow, like any other button that reaches here, chooses the arrow.
    default:
        m_tool = Tool::Arrow;
        break;
    }
}

QRectF CaptureSession::panelRect() const
{
    // Without the font-size section, the panel is narrower by kFontSectionWidth plus 2.
    const double width = panelShowsFontSize() ? kPanelWideWidth : kPanelWideWidth - kFontSectionWidth - 2;
    return QRectF(m_panelPos, QSizeF(width, kPanelHeight));
}

// The count stored at the new position is the count at the old position, plus one when the counter
// tool made this picture. The table is then cut to the new position plus one, which drops the
// counts of undone pictures. The current position must already have an entry.
void CaptureSession::commit(const QImage &picture)
{
    m_state.activity = Activity::Idle;
    const int counters = m_countersAt[size_t(m_history.position())] + (m_tool == Tool::Counter ? 1 : 0);
    m_history.commit(picture);
    m_countersAt.resize(size_t(m_history.position()) + 1);
    m_countersAt[size_t(m_history.position())] = counters;
}

int CaptureSession::nextCounterNumber() const
{
    // Counters are numbered from one, so with three counters in the shown picture the next is 4.
    return m_countersAt[size_t(m_history.position())] + 1;
}

bool CaptureSession::changeLineWidth(int steps)
{
    if (!m_state.toolChosen)
        return false;
    // The width stays between kThinnestLine and kThickestLine, and false means it did not change,
    // as for a step up at the thickest.
    const int width = std::clamp(m_lineWidth + steps, kThinnestLine, kThickestLine);
    if (width == m_lineWidth)
        return false;
    m_lineWidth = width;
    return true;
}

void CaptureSession::setHelpersShown(bool toolbar, bool panel)
{
    m_state.shown.toolbar = toolbar;
    m_state.shown.panel = panel;
}

void CaptureSession::placeToolbar()
{
    // For example, if the full width were 600 on a screen 1920 wide, an x of 1500 would become
    // 1320; a toolbar wider than the screen goes to x 0.
    m_toolbarPos = toolbarPosition(m_selection, kToolbarSize, float(m_screen.height()));
    // The later tools stick out to the right of the placed part; where they
    // would leave the screen the whole toolbar moves left just enough.
    if (m_toolbarPos.x() + kToolbarFullWidth > m_screen.width())
        m_toolbarPos.setX(std::max(0.0, m_screen.width() - kToolbarFullWidth));
}

void CaptureSession::updateSizeText()
{
    // A width of 320 and a height of 240.5 give "320x240.5".
    m_sizeText = shortestText(m_selection.width) + QLatin1Char('x') + shortestText(m_selection.height);
}

QPointF CaptureSession::sizeLabelPos() const
{
    return {m_selection.left + 2.0, m_selection.top + 2.0};
}

QPointF CaptureSession::colourLabelPos() const
{
    // The colour label sits 2 px below the size label, which sits 2 px inside the selection's
    // top-left.
    return {m_selection.left + 2.0, sizeLabelPos().y() + kLabelHeight + 2};
}

} // namespace capture
