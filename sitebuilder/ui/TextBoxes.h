#pragma once

class QLineEdit;

namespace sitebuilder {

// The box selects its whole text whenever it gets the focus, as the wizard's
// and the add-page dialog's boxes do.
void selectWholeTextOnFocus(QLineEdit *box);

// Gives the box the focus with the caret after its last character and
// nothing selected.
void focusAtEnd(QLineEdit *box);

} // namespace sitebuilder
