#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "common/Outcome.h"

namespace sitebuilder {

// Writes a build's pages on a thread of its own while the generator makes
// the next ones (making a page and writing it take about as long as each
// other). Pages are written one at a time in the order given, each file
// replaced atomically and left to the system to flush, as before the writer
// existed; the first failure stops the writing, and later pages are not
// written. A little is queued at a time, so memory stays at a few pages.
class PageWriter {
public:
    PageWriter();
    // Waits for the pages given so far.
    ~PageWriter();
    PageWriter(const PageWriter &) = delete;
    PageWriter &operator=(const PageWriter &) = delete;

    // Queues a page, waiting while much is queued already. False, and the
    // page not queued, once a write has failed.
    bool add(QString path, QByteArray bytes);

    // Waits until every page given is written or a write failed, and gives
    // that failure. written() then counts the pages written, which are the
    // first ones given.
    common::Outcome finish();
    qsizetype written() const { return m_written; }

private:
    struct Page {
        QString path;
        QByteArray bytes;
    };
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Page> m_queue;
    qsizetype m_queuedBytes = 0;
    bool m_closing = false;
    bool m_failed = false;
    common::Outcome m_failure = common::Outcome::success();
    qsizetype m_written = 0;
    std::thread m_thread; // last: started once the rest is set up
};

} // namespace sitebuilder
