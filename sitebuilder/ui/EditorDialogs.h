#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

namespace sitebuilder {

// The editor's three small dialogs. Each returns nothing when cancelled.

// A link address for the selection.
std::optional<QString> askLinkAddress(QWidget *parent);

// A picture: a file chosen with Browse (as a file address) or an address typed.
std::optional<QString> askPictureAddress(QWidget *parent);

struct FontChoice {
    QString family; // empty: leave the family
    int size = 0; // 1..7, the browser's font sizes; 0: leave the size
    QColor colour; // invalid: leave the colour
};
std::optional<FontChoice> askFont(QWidget *parent);

} // namespace sitebuilder
