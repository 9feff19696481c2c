#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace sitebuilder {

// Makes a build's pages on a second thread while the caller writes them in
// order; a caller that would otherwise wait makes pages too. Making a page
// (decoding, cutting out the body, encoding) and writing it take about as
// long as each other, so each thread does whichever is waiting.
//
// Only the caller's thread creates files: it is the thread a Ctrl-C or
// SIGTERM interrupts (the second thread blocks those signals), so the
// interrupt clean-up finds every temporary file listed and none is created
// after it looked. Pages are made at most a few ahead of the one written, so
// memory stays at a few pages.
class PagePreparer {
public:
    struct Page {
        QString content; // the page's own markup
        QByteArray bytes; // the whole page, unless ready is false
        bool ready = false; // false: the caller places local files first
        bool mayHoldAddresses = true; // see SiteReport::mayHoldAddresses
    };
    // Called on either thread, for each position once.
    using Make = std::function<Page(qsizetype position)>;

    // Starts making pages 0 .. count - 1 with make.
    PagePreparer(qsizetype count, Make make);
    // Stops making pages and waits for the second thread.
    ~PagePreparer();
    PagePreparer(const PagePreparer &) = delete;
    PagePreparer &operator=(const PagePreparer &) = delete;

    // The next page in order (count times at most).
    Page next();

private:
    void run();
    // With m_mutex held: whether another page may be made now.
    bool mayMakeMore() const;
    // With the lock held on entry and exit: makes the next page unlocked.
    void makeOne(std::unique_lock<std::mutex> &lock);

    const qsizetype m_count;
    const Make m_make;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<Page>> m_made; // by position, until taken
    qsizetype m_nextToMake = 0; // positions below are made or being made
    qsizetype m_taken = 0; // positions below were given out by next()
    qsizetype m_bytesAhead = 0; // of the pages made and not yet taken
    bool m_stopping = false;
    std::thread m_thread; // last: started once the rest is set up
};

} // namespace sitebuilder
