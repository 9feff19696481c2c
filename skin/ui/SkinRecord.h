#pragma once

#include "skin/ui/ControlKind.h"
#include "skin/ui/ControlSkin.h"
#include "skin/ui/PushButtonSkin.h"

#include <memory>

namespace skin {

// Everything the engine keeps about one skinned widget. Being in the registry
// at all is the mark that a widget carries the skin.
struct SkinRecord {
    ControlKind kind = ControlKind::Other;
    // Every other kind the engine draws: check boxes, option buttons, combo
    // boxes and their lists, progress bars, headers and framed controls. The
    // per-control state (pointer inside, look shown, items held and hot) lives
    // in these.
    std::unique_ptr<ControlSkin> control;
    // Push buttons only.
    std::unique_ptr<PushButtonSkin> button;
};

} // namespace skin
