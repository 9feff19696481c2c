#pragma once

#include <QString>

namespace common {

// The result of an operation the user started: success, or a failure with a
// message meant for the user that names the file concerned.
class [[nodiscard]] Outcome {
public:
    static Outcome success() { return Outcome(); }
    static Outcome failure(const QString &message)
    {
        return Outcome(message.isEmpty() ? QStringLiteral("?") : message);
    }

    bool ok() const { return m_message.isEmpty(); }
    explicit operator bool() const { return ok(); }
    const QString &message() const { return m_message; }

private:
    Outcome() = default;
    explicit Outcome(const QString &message)
        : m_message(message)
    {
    }

    QString m_message;
};

} // namespace common
