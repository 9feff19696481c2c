#include "sitebuilder/ui/TextBoxes.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace sitebuilder {

namespace {

class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && !m_suppressed) {
            QPointer<QLineEdit> box = qobject_cast<QLineEdit *>(watched);
            // At once, whether the focus came by Tab, by Enter on the page
            // before or by code; and again after the box's own focus
            // handling, which may place the caret where the mouse went down.
            if (box)
                box->selectAll();
            QTimer::singleShot(0, box, [box] {
                if (box && box->hasFocus())
                    box->selectAll();
            });
        }
        return false;
    }

public:
    bool m_suppressed = false;
};

} // namespace

void selectWholeTextOnFocus(QLineEdit *box)
{
    auto *filter = new SelectOnFocus(box);
    filter->setObjectName(QStringLiteral("selectOnFocus"));
    box->installEventFilter(filter);
}

void focusAtEnd(QLineEdit *box)
{
    auto *filter
        = box->findChild<SelectOnFocus *>(QStringLiteral("selectOnFocus"), Qt::FindDirectChildrenOnly);
    if (filter)
        filter->m_suppressed = true;
    box->setFocus();
    box->deselect();
    box->end(false);
    if (filter)
        filter->m_suppressed = false;
}

} // namespace sitebuilder
