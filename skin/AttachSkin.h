#pragma once

class QWidget;

// Gives a form and every widget beneath it (and every window of the program
// that appears later) the skin's look. Returns 1 when the form was attached,
// 0 when it was already skinned or is not a window.
int AttachSkin(QWidget *form);
