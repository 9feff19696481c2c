#pragma once

#include <array>

namespace capture {

// The toolbar's buttons. The values are the buttons' indices in the
// toolbar's control array Image2(0..8), fixed numbers that the icons, tool
// tips and layout tables are indexed by; left to right the buttons read
// Rectangle, Ellipse, Text, Arrow, Undo, Redo, Save, Exit, Copy, then the
// later tools Pixelate, Counter, Highlighter, Line and Pin.
enum class ToolbarButton {
    Undo = 0,
    CopyAndClose = 1,
    SaveAndClose = 2,
    Exit = 3,
    Arrow = 4,
    Text = 5,
    Ellipse = 6,
    Rectangle = 7,
    Redo = 8,
    Pixelate = 9,
    Counter = 10,
    Highlighter = 11,
    Line = 12,
    Pin = 13,
};

inline constexpr std::array kToolbarButtons {ToolbarButton::Undo, ToolbarButton::CopyAndClose,
    ToolbarButton::SaveAndClose, ToolbarButton::Exit, ToolbarButton::Arrow, ToolbarButton::Text,
    ToolbarButton::Ellipse, ToolbarButton::Rectangle, ToolbarButton::Redo, ToolbarButton::Pixelate,
    ToolbarButton::Counter, ToolbarButton::Highlighter, ToolbarButton::Line, ToolbarButton::Pin};
inline constexpr int kToolbarButtonCount = int(kToolbarButtons.size());

constexpr int indexOf(ToolbarButton button)
{
    return static_cast<int>(button);
}

} // namespace capture
