#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace testing_support {

// Lets events run in short slices until the condition holds or the time is
// up. Unlike QTest::qWaitFor, the condition is looked at after every slice of
// at most 10 ms, so a test can catch a state that a running timer will soon
// move on from (the first steps of a fade, say).
template <typename Condition> bool waitFor(Condition condition, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Leave the processor to the threads whose work is awaited.
        QThread::msleep(1);
    }
    return true;
}

} // namespace testing_support
