#include "skin/ui/SkinEngine.h"

#include "skin/ui/CheckSkin.h"
#include "skin/ui/ComboSkin.h"
#include "skin/ui/FlatEdgeSkin.h"
#include "skin/ui/HeaderSkin.h"
#include "skin/ui/ListFrameSkin.h"
#include "skin/ui/ProgressSkin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QProgressBar>
#include <QWidget>
#include <QWindow>

namespace skin {

SkinEngine &SkinEngine::instance()
{
    static QPointer<SkinEngine> engine;
    if (!engine)
        engine = new SkinEngine;
    return *engine;
}

SkinEngine::SkinEngine()
    : QObject(qApp)
{
    setObjectName(QStringLiteral("mSkinner"));
    // Windows that become active next to a skinned one (other forms, dialogs
    // without a parent) are picked up here.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &SkinEngine::activationChanged);
}

bool SkinEngine::attachSkin(QWidget *form)
{
    if (!m_initialised) {
        m_initialised = true;
        m_bitmaps = buildSkinBitmaps();
    }
    return skinWindow(form);
}

bool SkinEngine::isSkinned(const QObject *widget) const
{
    return m_records.count(widget) != 0;
}

const SkinRecord *SkinEngine::record(const QObject *widget) const
{
    const auto it = m_records.find(widget);
    return it == m_records.end() ? nullptr : it->second.get();
}

bool SkinEngine::skinWindow(QWidget *widget)
{
    if (!widget || isSkinned(widget))
        return false;
    auto record = std::make_unique<SkinRecord>();
    record->kind = controlKindOf(widget);
    if (record->kind == ControlKind::Container) {
        for (QWidget *child : widget->findChildren<QWidget *>())
            skinWindow(child);
    }
    prepare(widget, *record);
    m_records.emplace(widget, std::move(record));
    widget->installEventFilter(this);
    // The widget's look ends with it; what is left to undo is the engine's
    // own bookkeeping.
    connect(widget, &QObject::destroyed, this, &SkinEngine::unskinWindow);
    widget->update();
    return true;
}

void SkinEngine::prepare(QWidget *widget, SkinRecord &record)
{
    switch (record.kind) {
    case ControlKind::PushButton:
        record.button
            = std::make_unique<PushButtonSkin>(static_cast<QAbstractButton *>(widget), m_bitmaps.ButtonStrip);
        break;
    case ControlKind::CheckBox:
        record.control = std::make_unique<CheckSkin>(
            static_cast<QAbstractButton *>(widget), m_bitmaps, CheckSkin::Shape::Box);
        break;
    case ControlKind::OptionButton:
        record.control = std::make_unique<CheckSkin>(
            static_cast<QAbstractButton *>(widget), m_bitmaps, CheckSkin::Shape::Circle);
        break;
    case ControlKind::ComboBox:
        record.control = std::make_unique<ComboSkin>(static_cast<QComboBox *>(widget), m_bitmaps);
        break;
    case ControlKind::Header:
        // The header faces are made for a row of columns; a table's row
        // numbers down its side keep the style's own look.
        if (static_cast<QHeaderView *>(widget)->orientation() == Qt::Horizontal)
            record.control = std::make_unique<HeaderSkin>(static_cast<QHeaderView *>(widget), m_bitmaps);
        break;
    case ControlKind::ProgressBar:
        record.control = std::make_unique<ProgressSkin>(static_cast<QProgressBar *>(widget));
        break;
    case ControlKind::FramedList: {
        // A combo box's list: its closing sets the combo box's button back.
        QPointer<QWidget> owner = widget->parentWidget();
        record.control = std::make_unique<ListFrameSkin>(widget, [this, owner]() {
            const auto it = m_records.find(owner.data());
            if (owner && it != m_records.end()) {
                if (auto *combo = dynamic_cast<ComboSkin *>(it->second->control.get()))
                    combo->listClosed();
            }
        });
        break;
    }
    case ControlKind::Grid:
    case ControlKind::Other:
        if (FlatEdgeSkin::mayHaveEdge(widget))
            record.control = std::make_unique<FlatEdgeSkin>(widget);
        break;
    default:
        break;
    }
}

void SkinEngine::skinSubtree(QWidget *widget)
{
    for (QWidget *child : widget->findChildren<QWidget *>())
        skinWindow(child);
    skinWindow(widget);
}

bool SkinEngine::unskinWindow(QObject *widget)
{
    const auto it = m_records.find(widget);
    if (it == m_records.end())
        return false;
    m_records.erase(it);
    if (!m_records.empty())
        return true;
    releaseSkinBitmaps();
    m_initialised = false;
    return true;
}

void SkinEngine::releaseSkinBitmaps()
{
    m_bitmaps = SkinBitmaps();
}

void SkinEngine::activationChanged(QWindow *now)
{
    QWidget *active = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() && top->windowHandle() == now) {
            active = top;
            break;
        }
    }
    QWidget *previous = m_lastActive;
    m_lastActive = active;
    if (!m_initialised || !active || !previous || active == previous)
        return;
    // Activation passing between a skinned window and another window of the
    // program skins the other one.
    auto belongs = [](QWidget *other, QWidget *skinned) {
        return other->parentWidget() == skinned || controlKindOf(other) == ControlKind::Container;
    };
    if (isSkinned(previous) && belongs(active, previous))
        skinWindow(active);
    else if (isSkinned(active) && belongs(previous, active))
        skinWindow(previous);
}

bool SkinEngine::eventFilter(QObject *watched, QEvent *event)
{
    const auto it = m_records.find(watched);
    if (it == m_records.end())
        return false;
    SkinRecord &record = *it->second;
    if (event->type() == QEvent::ChildPolished) {
        // Widgets added to a skinned widget, and windows opened with it as
        // parent (message boxes, file dialogs, drop-down lists), get the skin
        // when they are first polished.
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (m_initialised && child && child->isWidgetType())
            skinSubtree(static_cast<QWidget *>(child));
        return false;
    }
    bool swallow = false;
    // A widget part-way through its destructor no longer is a button.
    if (record.button && qobject_cast<QAbstractButton *>(watched))
        swallow = record.button->handle(event);
    else if (record.control && watched->isWidgetType())
        swallow = record.control->handle(event);
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        groupRefresh(static_cast<QWidget *>(watched));
    if (event->type() == QEvent::Enter)
        enteredChild(static_cast<QWidget *>(watched));
    return swallow;
}

void SkinEngine::enteredChild(QWidget *widget)
{
    // The pointer on a combo box's edit field has left the combo box itself,
    // whose button then goes back to rest.
    const auto it = m_records.find(widget->parentWidget());
    if (it == m_records.end())
        return;
    if (auto *combo = dynamic_cast<ComboSkin *>(it->second->control.get()))
        combo->pointerLeft();
}

void SkinEngine::groupRefresh(QWidget *widget)
{
    // A click may have changed another member of an option group or a linked
    // check box: every box and circle under the same parent is drawn again.
    QWidget *parent = widget->parentWidget() ? widget->parentWidget() : widget;
    for (QWidget *member : parent->findChildren<QWidget *>()) {
        const auto it = m_records.find(member);
        if (it == m_records.end())
            continue;
        if (auto *check = dynamic_cast<CheckSkin *>(it->second->control.get()))
            check->showState(VisualState::Normal, true);
    }
}

} // namespace skin
