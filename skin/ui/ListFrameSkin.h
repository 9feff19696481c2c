#pragma once

#include "skin/ui/ControlSkin.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace skin {

// A list that draws itself (the drop-down list of a combo box): a flat line
// in the frame colour round it and a white line inside that. The rows lie
// over the white line's place, so it is drawn again over them after they
// are painted: the selected row's highlight never covers it.
class ListFrameSkin : public QObject, public ControlSkin {
public:
    // `closed` runs when the list is hidden (the combo box's button follows).
    ListFrameSkin(QWidget *list, std::function<void()> closed);
    ~ListFrameSkin() override;

    bool handle(QEvent *event) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The white line, in the coordinates of `surface` (the list or its rows).
    void paintLines(QWidget *surface, bool outer);
    void followRows();

    std::function<void()> m_closed;
    QPointer<QWidget> m_rows; // the item view's viewport
    bool m_inRowsPaint = false;
};

} // namespace skin
