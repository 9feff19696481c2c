#pragma once

class QWidget;

// Gives a form and every widget beneath it (and every window of the program
// that appears later) the skin's look. True when the form was attached now,
// false when it was already skinned or is null (a null form still builds the
// skin's bitmaps on the first call). // AttachSkin
bool attachSkin(QWidget *form);
