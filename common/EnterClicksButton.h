#pragma once

#include <QObject>

namespace common {

// Return and keypad Enter click the focused command button, as on the
// desktops the suite's users come from. Qt does that only for buttons in
// dialogs (where the focused or default button takes Enter); this filter,
// installed on the application, does it for buttons in ordinary windows and
// leaves dialogs to Qt.
class EnterClicksButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace common
