#pragma once

#include <QWidget>

#include "recorder/ui/RecorderBuild.h"

namespace recorder {

// The About window (Form2): a title and the lines of the build's page,
// white on the build's colour.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // Owned by `owner` when the build says so; else a window of its own.
    AboutWindow(const AboutPage &page, QWidget *owner);
};

} // namespace recorder
