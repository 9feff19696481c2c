#pragma once

#include "common/Outcome.h"

#include <QColor>
#include <QLabel>
#include <functional>

namespace common {

// A web or mail address shown as a link: underlined, blue, a pointing hand
// over it. A click opens it with the desktop's handler, and so do Return and
// Space once Tab has reached it (a dotted focus mark shows it has). For
// assistive technology it is a link with a press action, named by its
// caption in Chinese. A failure to open is said in a message box.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);
    LinkLabel(const QString &caption, const QString &address, QWidget *parent = nullptr);

    // The address opened; without one, the caption is the address.
    void setAddress(const QString &address) { m_address = address; }
    QString address() const { return m_address.isEmpty() ? text() : m_address; }

    // What opens the address (the desktop's handler unless replaced, e.g. by
    // a test).
    using Opener = std::function<Outcome(const QString &)>;
    void setOpener(Opener opener) { m_opener = std::move(opener); }

    // The name assistive technology reads: the caption, introduced in
    // Chinese when it is a bare address.
    QString spokenName() const;

    // Does what a click does.
    void activate();

signals:
    // Before the address is opened.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_address;
    Opener m_opener;
};

// The heading of an About window: the program's name in bold, enlarged by
// `enlargeBy` points or set to `pointSize` when that is given, in `colour`
// when it is valid, underlined if asked.
struct AboutTitleLook {
    qreal enlargeBy = 0;
    qreal pointSize = 0;
    QColor colour;
    bool underlined = false;
};
QLabel *aboutTitle(const QString &text, QWidget *parent, const AboutTitleLook &look);

} // namespace common
