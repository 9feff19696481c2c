#pragma once

#include "common/LinkLabel.h"

namespace sitebuilder {

// The suite's link (common/LinkLabel.h) with the program's own link cursor.
class LinkLabel : public common::LinkLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);
};

// The link cursor "hand.cur" beside the program (with its hot spot), or the
// system's pointing hand when the file is missing or unreadable.
QCursor handCursor();

} // namespace sitebuilder
