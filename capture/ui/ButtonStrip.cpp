/*
 * Exposes the buttons a ButtonStrip paints for itself to assistive technology, and drives them
 * from the keyboard. A factory, installed once, gives each ButtonStrip object a
 * ButtonStripAccessible. That interface creates a StripButtonAccessible for a button index the
 * first time it is asked and registers it, so the same index keeps returning the same interface.
 * Each button interface reads its name, box, focus and checked state from the strip at query time,
 * through the strip's virtual button methods. Key presses move the focused index through
 * neighbour() or press the focused button, and focus and state changes go out as accessibility
 * events addressed to the button's child interface.
 */
#include "capture/ui/ButtonStrip.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

#include <vector>

namespace capture {

namespace {

// One painted button as assistive technology sees it.
class StripButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Keeps a pointer to the strip, which it does not own, and the button index; once registered,
    // the interface belongs to the accessibility registry.
    StripButtonAccessible(ButtonStrip *strip, int index)
        : m_strip(strip)
        , m_index(index)
    {
    }

    // Reports valid whenever it was made with a strip; the strip interface's destructor deletes
    // these button interfaces.
    bool isValid() const override { return m_strip != nullptr; }
    // No object of its own: the strip's object has the strip's interface.
    QObject *object() const override { return nullptr; }
    // Uses the native window of the strip's top-level widget, which can be null before that window
    // has been shown.
    QWindow *window() const override { return m_strip->window()->windowHandle(); }
    // A button is a leaf: it has no children and no focus child, and nothing can be found inside
    // it.
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // The parent is the strip's own interface, obtained through the installed factory.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_strip); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    // Only the name is answered, taken from buttonName; every other text kind is empty.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_strip->buttonName(m_index) : QString();
    }
    // Names come from the strip, so setting text is ignored.
    void setText(QAccessible::Text, const QString &) override { }
    // Accessibility rectangles are in screen coordinates, so the box's top-left corner is mapped
    // from strip to global coordinates and the size is kept.
    QRect rect() const override
    {
        const QRect box = m_strip->buttonBox(m_index);
        return QRect(m_strip->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    // Built on every query so it follows the strip: a button counts as focused only while the
    // strip has keyboard focus and the mark is on this index, and invisible follows the whole
    // strip.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = m_strip->hasFocus() && m_strip->focusedButton() == m_index;
        state.invisible = !m_strip->isVisible();
        state.checkable = m_strip->buttonCheckable(m_index);
        state.checked = m_strip->buttonChecked(m_index);
        return state;
    }
    // Only the action interface is offered, and this same object implements it.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    // Press does what a click does; set focus gives the strip keyboard focus and moves the mark to
    // this button.
    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            m_strip->pressButton(m_index);
        } else if (name == setFocusAction()) {
            // Focus goes to the strip before the mark moves, because announceFocus stays silent
            // while the strip lacks focus.
            m_strip->setFocus(Qt::OtherFocusReason);
            m_strip->setFocusedButton(m_index);
        }
    }
    // Only Space is advertised for pressing, although keyPressEvent also presses on Return and
    // Enter.
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return name == pressAction() ? QStringList {QStringLiteral("Space")} : QStringList();
    }

private:
    ButtonStrip *m_strip;
    int m_index;
};

// The strip itself: a tool bar or a group whose children are its buttons.
class ButtonStripAccessible : public QAccessibleWidget {
public:
    // Gives the strip the tool bar role; QAccessibleWidget supplies the strip's own name,
    // rectangle and state.
    explicit ButtonStripAccessible(ButtonStrip *strip)
        : QAccessibleWidget(strip, QAccessible::ToolBar)
    {
    }
    // Deletes every id held in the cache that child() fills.
    ~ButtonStripAccessible() override
    {
        for (QAccessible::Id id : m_children)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The wrapped object is always a ButtonStrip, because only the factory creates this class and
    // it checks with qobject_cast first.
    ButtonStrip *strip() const { return static_cast<ButtonStrip *>(object()); }
    int childCount() const override { return strip()->buttonCount(); }
    // Creates button interfaces lazily and caches their ids by index. The cache grows when
    // buttonCount rises and never shrinks. With three buttons, a first call of child(2) leaves ids
    // [0, 0, id]. Indexes out of range give null.
    QAccessibleInterface *child(int i) const override
    {
        if (i < 0 || i >= childCount())
            return nullptr;
        if (m_children.size() < size_t(childCount()))
            m_children.resize(size_t(childCount()), 0);
        if (!m_children[size_t(i)])
            m_children[size_t(i)]
                = QAccessible::registerAccessibleInterface(new StripButtonAccessible(strip(), i));
        return QAccessible::accessibleInterface(m_children[size_t(i)]);
    }
    // Searches linearly by identity; calling child(i) along the way creates any interfaces not
    // made yet.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }
    // x and y are global, so the point is mapped into the strip and tested against each button box
    // in turn; the first box that contains it wins.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = strip()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i) {
            if (strip()->buttonBox(i).contains(at))
                return child(i);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // When the strip lacks focus there is no focus child, even though m_focused still holds an
        // index.
        return strip()->hasFocus() ? child(strip()->focusedButton()) : nullptr;
    }

private:
    // Mutable because the const child() fills it; an id of 0 marks an index with no interface yet.
    mutable std::vector<QAccessible::Id> m_children;
};

// Qt calls this for each object that needs an interface. It answers only for ButtonStrip objects
// and their subclasses, and returns null for anything else.
QAccessibleInterface *buttonStripFactory(const QString &, QObject *object)
{
    if (auto *strip = qobject_cast<ButtonStrip *>(object))
        return new ButtonStripAccessible(strip);
    return nullptr;
}

} // namespace

void installButtonStripAccessibility()
{
    // The function-local static runs the lambda once, so the call in every ButtonStrip constructor
    // installs the factory a single time; C++ makes that first initialisation thread-safe.
    static const bool installed = [] {
        QAccessible::installFactory(buttonStripFactory);
        return true;
    }();
    (void)installed;
}

ButtonStrip::ButtonStrip(QWidget *parent)
    : QWidget(parent)
{
    installButtonStripAccessibility();
    // Tab focus only, so a mouse click does not give the strip keyboard focus.
    setFocusPolicy(Qt::TabFocus);
}

void ButtonStrip::setFocusedButton(int i)
{
    // Indexes out of range and the current index are ignored, so there is no repaint and no
    // repeated focus announcement.
    if (i < 0 || i >= buttonCount() || i == m_focused)
        return;
    m_focused = i;
    update();
    announceFocus();
}

// Wraps around: with n = 5, Left from 0 gives (0 + 4) % 5 = 4 and Right from 4 gives 0. n must be
// above zero because it divides; other keys leave i unchanged.
int ButtonStrip::neighbour(int i, int key) const
{
    const int n = buttonCount();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return (i + n - 1) % n;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return (i + 1) % n;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return n - 1;
    default:
        return i;
    }
}

void ButtonStrip::paintFocusMark(QPainter &painter) const
{
    if (!hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // The dotted box sits two pixels outside the button box at the left and top and one at the
    // right and bottom, drawn without antialiasing so the dots land on whole pixels.
    painter.drawRect(buttonBox(m_focused).adjusted(-2, -2, 1, 1));
    painter.restore();
}

void ButtonStrip::keyPressEvent(QKeyEvent *event)
{
    // Any Control, Alt or Meta chord goes to the base class; Shift alone is treated like no
    // modifier.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        // neighbour is virtual, so a grid subclass can send Up and Down to other rows.
        setFocusedButton(neighbour(m_focused, event->key()));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        pressButton(m_focused);
        break;
    default:
        // Unhandled keys return without being accepted, so the base class passes them on to the
        // parent.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ButtonStrip::focusInEvent(QFocusEvent *event)
{
    // Repaints to show the focus mark and tells assistive technology which button has it.
    QWidget::focusInEvent(event);
    update();
    announceFocus();
}

void ButtonStrip::focusOutEvent(QFocusEvent *event)
{
    // Repaints to remove the mark; losing focus sends no announcement.
    QWidget::focusOutEvent(event);
    update();
}

void ButtonStrip::announceFocus()
{
    // Does nothing unless the strip has focus and an assistive client is active, so no button
    // interface is created otherwise. The event names the button's child interface, not the strip.
    if (!hasFocus() || !QAccessible::isActive())
        return;
    if (QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(this)) {
        if (QAccessibleInterface *button = strip->child(m_focused)) {
            QAccessibleEvent event(button, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void ButtonStrip::announceStateChange(int i)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(this)) {
        if (QAccessibleInterface *button = strip->child(i)) {
            QAccessible::State changed;
            // Marks only the checked flag as changed; the client reads the button's state() for
            // the new value.
            changed.checked = true;
            QAccessibleStateChangeEvent event(button, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}

} // namespace capture
