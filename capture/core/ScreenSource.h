#pragma once

#include "capture/core/X11ScreenGrab.h"

#include <QImage>
#include <QString>

#include <memory>

class QScreen;

namespace capture {

// Where the frozen picture comes from: the real primary screen, or a fixed
// picture for tests and benchmarks.
class ScreenSource {
public:
    virtual ~ScreenSource() = default;
    // The whole primary screen, one image pixel per screen pixel.
    virtual QImage grab() = 0;
    // Why the last grab gave no picture, for the user.
    virtual QString failureMessage() const { return QStringLiteral("无法截取屏幕"); }
};

// The primary screen, or the one given.
class PrimaryScreenSource : public ScreenSource {
public:
    // A reading of the X screen started earlier is used where it worked.
    explicit PrimaryScreenSource(std::unique_ptr<X11ScreenGrab> early = nullptr, QScreen *screen = nullptr);
    ~PrimaryScreenSource() override;
    QImage grab() override;

private:
    std::unique_ptr<X11ScreenGrab> m_early;
    QScreen *m_screen;
};

class FixedScreenSource : public ScreenSource {
public:
    explicit FixedScreenSource(QImage picture)
        : m_picture(std::move(picture))
    {
    }
    QImage grab() override { return m_picture; }

private:
    QImage m_picture;
};

} // namespace capture
