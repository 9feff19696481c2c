#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

namespace sitebuilder::testsupport {

// Answers the modal windows a test's action opens: each handler gets the
// next modal window that appears and returns once it has dealt with it.
// Message boxes without a handler of their own are recorded and answered
// with `answer`.
class ModalDriver : public QObject {
public:
    using Handler = std::function<void(QWidget *)>;

    explicit ModalDriver(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
        m_timer.start(20);
    }

    void expect(Handler handler) { m_handlers.push_back(std::move(handler)); }
    const QStringList &messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_lastHandled)
            return;
        m_lastHandled = modal;
        if (!m_handlers.empty()) {
            Handler handler = std::move(m_handlers.front());
            m_handlers.pop_front();
            handler(modal);
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m_messages.append(box->text());
            if (QAbstractButton *button = box->button(m_answer))
                button->click();
            else
                box->close();
        }
    }

    QTimer m_timer;
    QMessageBox::StandardButton m_answer;
    std::deque<Handler> m_handlers;
    QStringList m_messages;
    QPointer<QWidget> m_lastHandled;
};

} // namespace sitebuilder::testsupport
