#pragma once

#include <QDialog>

namespace resizer {

// Title, purpose and year of the program, with links to its home page and
// its mail address.
class AboutWindow : public QDialog {
public:
    explicit AboutWindow(QWidget *parent = nullptr);
};

} // namespace resizer
