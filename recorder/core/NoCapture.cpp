/*
 * Every recording request fails: starting reports the missing picture together with the service's
 * problem, and stopping reports that nothing is being recorded.
 */
#include "recorder/core/NoCapture.h"

namespace recorder {

NoCapture::NoCapture(QString problem, QObject *parent)
    : CaptureService(parent)
    , m_problem(std::move(problem))
{
}

common::Outcome NoCapture::startRecording(const QString &)
{
    return common::Outcome::failure(noPictureMessage(m_problem));
}

common::Outcome NoCapture::stopRecording()
{
    return common::Outcome::failure(QStringLiteral("没有正在进行的录像。"));
}

QString noPictureMessage(const QString &problem)
{
    QString message = QStringLiteral("没有画面。");
    // An empty problem leaves only the first sentence; otherwise the problem follows on a line of
    // its own.
    if (!problem.isEmpty())
        message += QLatin1Char('\n') + problem;
    return message;
}

} // namespace recorder
