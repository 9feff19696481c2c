#pragma once

#include "skin/ui/ControlSkin.h"

class QProgressBar;

namespace skin {

// Progress bars are drawn entirely by the skin.
class ProgressSkin : public ControlSkin {
public:
    explicit ProgressSkin(QProgressBar *bar);

    bool handle(QEvent *event) override;
};

} // namespace skin
