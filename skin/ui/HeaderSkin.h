#pragma once

#include "skin/core/HeaderPainter.h"
#include "skin/ui/ControlSkin.h"

#include <QObject>

class QHeaderView;

namespace skin {

// Headers are drawn entirely by the skin: the item under the pointer is hot,
// the item held with the left button pressed. A header paints and takes the
// pointer in its viewport, so that is where the skin listens.
class HeaderSkin : public QObject, public ControlSkin {
public:
    HeaderSkin(QHeaderView *header, const SkinBitmaps &bitmaps);
    ~HeaderSkin() override;

    bool handle(QEvent *event) override;
    const HeaderTracker &tracker() const { return m_tracker; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHeaderView *header() const;
    std::vector<HeaderItem> items() const;
    int itemAt(QPoint at) const;
    // Draws the items whose looks changed now, as the skin's own paint.
    void showChanges();
    void paint();

    SkinBitmaps m_bitmaps;
    HeaderTracker m_tracker;
    HeaderPicture m_picture;
    QPointer<QWidget> m_viewport;
    bool m_ownPaint = false;
};

} // namespace skin
