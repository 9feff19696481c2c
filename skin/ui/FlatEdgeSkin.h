#pragma once

#include "skin/ui/ControlSkin.h"

namespace skin {

// Controls that draw a sunken edge (framed text boxes, lists, tables, text
// areas, scroll areas, framed pictures) get a flat one instead. Whether the
// control has such an edge is read at every paint, so a frame set later is
// followed.
class FlatEdgeSkin : public ControlSkin {
public:
    explicit FlatEdgeSkin(QWidget *widget);

    bool handle(QEvent *event) override;

    // Candidates: text boxes and frames of any kind.
    static bool mayHaveEdge(const QWidget *widget);
    // The width of the sunken edge the control draws now, 0 for none.
    static int sunkenEdge(const QWidget *widget);
};

} // namespace skin
