#pragma once

#include <QTranslator>

namespace common {

// Chinese for the few standard texts Qt's own Chinese catalog lacks (the
// file dialog's type column: "Folder", "File", "Drive"). Installed before
// Qt's catalogs, so those win wherever they have a text.
class MissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
        int n = -1) const override;
};

} // namespace common
