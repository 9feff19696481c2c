#pragma once

#include <QLabel>

namespace sitebuilder {

// A web address shown as a link (blue, underlined, the hand cursor from the
// program folder); a click opens its own caption with the default handler.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // The address opened on a click, when it differs from the caption.
    void setAddress(const QString &address) { m_address = address; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_address;
};

// The link cursor "hand.cur" beside the program (with its hot spot), or the
// system's pointing hand when the file is missing or unreadable.
QCursor handCursor();

} // namespace sitebuilder
