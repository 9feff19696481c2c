#pragma once

#include "skin/ui/ControlKind.h"
#include "skin/ui/PushButtonSkin.h"

#include <memory>

namespace skin {

// Everything the engine keeps about one skinned widget. Being in the registry
// at all is the mark that a widget carries the skin.
struct SkinRecord {
    ControlKind kind = ControlKind::Other;
    // Combo boxes, check boxes and option buttons: pointer inside, and the
    // look last drawn.
    int MOUSEFLAG = 0;
    int OLDSTATE = 0;
    // Headers: the item held down and the item under the pointer, -1 for none.
    int HDINDEX = -1;
    int HMINDEX = -1;
    // Push buttons only.
    std::unique_ptr<PushButtonSkin> button;
};

} // namespace skin
