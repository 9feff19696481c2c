#pragma once

#include <array>

namespace capture {

// The toolbar's nine buttons. The values are the buttons' indices in the
// toolbar's control array Image2(0..8), in which the design lists them; left
// to right they read Rectangle, Ellipse, Text, Arrow, Undo, Redo, Save,
// Exit, Copy.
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
};

inline constexpr std::array kToolbarButtons {ToolbarButton::Undo, ToolbarButton::CopyAndClose,
    ToolbarButton::SaveAndClose, ToolbarButton::Exit, ToolbarButton::Arrow, ToolbarButton::Text,
    ToolbarButton::Ellipse, ToolbarButton::Rectangle, ToolbarButton::Redo};

constexpr int indexOf(ToolbarButton button)
{
    return static_cast<int>(button);
}

} // namespace capture
