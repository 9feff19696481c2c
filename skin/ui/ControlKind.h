#pragma once

class QWidget;

namespace skin {

// What the engine does with a widget depends only on its kind.
enum class ControlKind {
    Container, // a window of the program: skins everything beneath it
    PushButton, // drawn by the engine from four state images (tool buttons keep their own)
    ComboBox, // drop-down button and frame
    CheckBox, // box
    OptionButton, // circle
    ProgressBar, // drawn by the engine
    Header, // items with hot and pressed looks
    FramedList, // the drop-down list of a combo box
    Grid, // flat frame
    Other, // carries the skin's mark; keeps its own look
};

// Classifies a widget; the first matching row of the table wins.
ControlKind controlKindOf(const QWidget *widget);

// Push-button kinds whose drawing the engine takes over entirely; the others
// (tool buttons, which show pictures) keep their own drawing.
bool isEnginePainted(const QWidget *widget);

} // namespace skin
