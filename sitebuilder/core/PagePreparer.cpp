#include "sitebuilder/core/PagePreparer.h"

#include <csignal>
#include <pthread.h>

namespace sitebuilder {

namespace {

// Enough to keep the writing busy; a page is made ahead alone whatever its
// size.
constexpr qsizetype kBytesAhead = qsizetype(4) << 20;

qsizetype sizeOf(const PagePreparer::Page &page)
{
    return page.content.size() * qsizetype(sizeof(QChar)) + page.bytes.size();
}

} // namespace

PagePreparer::PagePreparer(qsizetype count, Make make)
    : m_count(count)
    , m_make(std::move(make))
    , m_thread([this] { run(); })
{
}

PagePreparer::~PagePreparer()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_changed.notify_all();
    }
    m_thread.join();
}

PagePreparer::Page PagePreparer::next()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_made.empty(); });
    Page page = std::move(m_made.front());
    m_made.pop_front();
    m_madeBytes -= sizeOf(page);
    m_changed.notify_all();
    return page;
}

void PagePreparer::run()
{
    sigset_t interrupts;
    sigemptyset(&interrupts);
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&interrupts, signalNumber);
    pthread_sigmask(SIG_BLOCK, &interrupts, nullptr);

    for (qsizetype position = 0; position < m_count; ++position) {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(
                lock, [this] { return m_stopping || m_made.empty() || m_madeBytes < kBytesAhead; });
            if (m_stopping)
                return;
        }
        Page page = m_make(position);
        const std::lock_guard lock(m_mutex);
        m_madeBytes += sizeOf(page);
        m_made.push_back(std::move(page));
        m_changed.notify_all();
    }
}

} // namespace sitebuilder
