#pragma once

#include <QWidget>

#include "recorder/ui/RecorderBuild.h"

class QLineEdit;

namespace recorder {

// The recorder's main window: live picture area, photo and recording
// buttons, the clock and the timed-recording controls.
class RecorderWindow : public QWidget {
    Q_OBJECT
public:
    explicit RecorderWindow(const RecorderBuild &build, QWidget *parent = nullptr);

private:
    void showClock();

    RecorderBuild m_build;
    QLineEdit *m_clock = nullptr;
};

} // namespace recorder
