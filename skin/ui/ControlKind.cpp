#include "skin/ui/ControlKind.h"

#include <QWidget>

namespace skin {
namespace {

// A window the user works in: forms, dialogs, message boxes, file dialogs.
// Pop-ups (menus, drop-down lists, tool tips) are windows too but are not
// containers.
bool isContainer(const QWidget *w)
{
    if (!w->isWindow())
        return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

struct KindRow {
    ControlKind kind;
    bool (*matches)(const QWidget *);
};

// The classification, in the order it is tried.
const KindRow KindTable[] = {
    {ControlKind::Container, isContainer},
    {ControlKind::PushButton,
        [](const QWidget *w) { return w->inherits("QPushButton") || w->inherits("QToolButton"); }},
    {ControlKind::ComboBox, [](const QWidget *w) { return w->inherits("QComboBox"); }},
    {ControlKind::CheckBox, [](const QWidget *w) { return w->inherits("QCheckBox"); }},
    {ControlKind::OptionButton, [](const QWidget *w) { return w->inherits("QRadioButton"); }},
    {ControlKind::ProgressBar, [](const QWidget *w) { return w->inherits("QProgressBar"); }},
    {ControlKind::Header, [](const QWidget *w) { return w->inherits("QHeaderView"); }},
    {ControlKind::FramedList, [](const QWidget *w) { return w->inherits("QComboBoxPrivateContainer"); }},
    {ControlKind::Grid, [](const QWidget *w) { return w->inherits("QTableView"); }},
};

} // namespace

ControlKind controlKindOf(const QWidget *widget)
{
    if (!widget)
        return ControlKind::Other;
    for (const KindRow &row : KindTable) {
        if (row.matches(widget))
            return row.kind;
    }
    return ControlKind::Other;
}

bool isEnginePainted(const QWidget *widget)
{
    return widget && widget->inherits("QPushButton");
}

} // namespace skin
