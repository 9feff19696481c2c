#include "common/Outcome.h"

#include <cstdio>

namespace common {

QString reasonlessFailureMessage()
{
    return QStringLiteral("操作没有成功，系统没有给出原因。");
}

Outcome Outcome::failure(const QString &message)
{
    const QString trimmed = message.trimmed();
    if (!trimmed.isEmpty())
        return Outcome(message);
    // Not an assertion: a library's empty error text must not end a user's
    // program, but the place that lost the reason should be found.
    std::fprintf(stderr, "%s (a failure was reported without a reason)\n",
        reasonlessFailureMessage().toLocal8Bit().constData());
    return Outcome(reasonlessFailureMessage());
}

} // namespace common
