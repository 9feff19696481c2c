#pragma once

class QWidget;

// Gives a form and every widget beneath it (and every window of the program
// that appears later) the skin's look. Returns 1 when the form was attached,
// 0 when it was already skinned or is null (a null form still builds the
// skin's bitmaps on the first call).
int AttachSkin(QWidget *form);
