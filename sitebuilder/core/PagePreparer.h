#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sitebuilder {

// Makes a build's pages on a thread of its own, in order, while the caller
// writes the ones already made (making a page and writing it take about as
// long as each other). Only the caller's thread creates files: it is the
// thread a Ctrl-C or SIGTERM interrupts (the making thread blocks those
// signals), so the interrupt clean-up finds every temporary file listed and
// none is created after it looked. A little is made ahead, so memory stays
// at a few pages.
class PagePreparer {
public:
    struct Page {
        QString content; // the page's own markup
        QByteArray bytes; // the whole page, unless ready is false
        bool ready = false; // false: the caller places local files first
        bool mayHoldAddresses = true; // see SiteReport::mayHoldAddresses
    };
    using Make = std::function<Page(qsizetype position)>;

    // Starts making pages 0 .. count - 1 with make.
    PagePreparer(qsizetype count, Make make);
    // Stops making pages and waits for the thread.
    ~PagePreparer();
    PagePreparer(const PagePreparer &) = delete;
    PagePreparer &operator=(const PagePreparer &) = delete;

    // The next page in order, waiting until it is made.
    Page next();

private:
    void run();

    const qsizetype m_count;
    const Make m_make;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Page> m_made;
    qsizetype m_madeBytes = 0;
    bool m_stopping = false;
    std::thread m_thread; // last: started once the rest is set up
};

} // namespace sitebuilder
