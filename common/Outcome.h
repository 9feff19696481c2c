#pragma once

#include <QString>

namespace common {

// The result of an operation the user started: success, or a failure with a
// message meant for the user that names the file concerned.
//
// A failure always carries a reason: an empty one (a library that gave no
// text) is replaced by a general Chinese sentence and reported on standard
// error, so the user never sees an empty or meaningless message box and the
// missing reason is still found.
class [[nodiscard]] Outcome {
public:
    static Outcome success() { return Outcome(); }
    static Outcome failure(const QString &message);

    bool ok() const { return m_message.isEmpty(); }
    explicit operator bool() const { return ok(); }
    const QString &message() const { return m_message; }

private:
    Outcome() = default;
    explicit Outcome(QString message)
        : m_message(std::move(message))
    {
    }

    QString m_message;
};

// What a failure without a reason of its own says.
QString reasonlessFailureMessage();

} // namespace common
