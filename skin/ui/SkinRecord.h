#pragma once

#include "skin/ui/ControlKind.h"
#include "skin/ui/PushButtonSkin.h"

#include <memory>

namespace skin {

// Everything the engine keeps about one skinned widget. Being in the registry
// at all is the mark that a widget carries the skin.
struct SkinRecord {
    ControlKind kind = ControlKind::Other;
    // Combo boxes, check boxes and option buttons: the pointer is inside and
    // its leaving will be reported (MOUSEFLAG), and the look last drawn
    // (OLDSTATE).
    bool pointerInside = false;
    VisualState shownState = VisualState::Normal;
    // Headers: the item held down with the left button (HDINDEX) and the item
    // under the pointer (HMINDEX), -1 for none.
    int heldItem = -1;
    int hotItem = -1;
    // Push buttons only.
    std::unique_ptr<PushButtonSkin> button;
};

} // namespace skin
