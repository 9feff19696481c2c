#pragma once

#include "skin/ui/ControlSkin.h"

#include <functional>

namespace skin {

// A list that draws itself (the drop-down list of a combo box): a flat line
// in the frame colour round it and a white line inside that.
class ListFrameSkin : public ControlSkin {
public:
    // `closed` runs when the list is hidden (the combo box's button follows).
    ListFrameSkin(QWidget *list, std::function<void()> closed);

    bool handle(QEvent *event) override;

private:
    std::function<void()> m_closed;
};

} // namespace skin
