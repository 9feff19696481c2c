#pragma once

namespace skin {

// The looks a skinned control is drawn in. Push buttons use all four; check
// boxes, option buttons and combo-box buttons use the first three and take
// their disabled look from the control itself.
enum class VisualState { Normal = 0, Hot = 1, Pressed = 2, Disabled = 3 };

inline constexpr int VisualStateCount = 4;

constexpr int indexOf(VisualState state)
{
    return static_cast<int>(state);
}

} // namespace skin
