/*
 * Shares page making between a background thread and the caller of next(), under one mutex and
 * condition variable. Positions are claimed in order through m_nextToMake, made with the lock
 * released, and held in m_made until next() hands them out in order; m_taken and m_bytesAhead
 * bound how far ahead making runs.
 */
#include "sitebuilder/core/PagePreparer.h"

#include "common/InterruptCleanup.h"

namespace sitebuilder {

namespace {

// How far making may run ahead of writing: pages, and bytes of made pages
// (a page is made ahead alone whatever its size).
constexpr qsizetype kPagesAhead = 16;
constexpr qsizetype kBytesAhead = qsizetype(4) << 20;

qsizetype sizeOf(const PagePreparer::Page &page)
{
    return page.content.size() * qsizetype(sizeof(QChar)) + page.bytes.size();
}

} // namespace

PagePreparer::PagePreparer(qsizetype count, Make make)
    : m_count(count)
    , m_make(std::move(make))
    , m_made(size_t(count))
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

bool PagePreparer::mayMakeMore() const
{
    // With m_taken at 3, positions up to 18 may be started, and none more once the made pages
    // waiting reach 4 MiB.
    return m_nextToMake < m_count && m_nextToMake < m_taken + kPagesAhead
        && (m_bytesAhead < kBytesAhead || m_nextToMake == m_taken);
}

void PagePreparer::makeOne(std::unique_lock<std::mutex> &lock)
{
    const qsizetype position = m_nextToMake++;
    // The position is claimed before unlocking, so the two threads never make the same page, even
    // while both run m_make at once.
    lock.unlock();
    Page page = m_make(position);
    lock.lock();
    m_bytesAhead += sizeOf(page);
    m_made[size_t(position)] = std::move(page);
    m_changed.notify_all();
}

PagePreparer::Page PagePreparer::next()
{
    std::unique_lock lock(m_mutex);
    const qsizetype position = m_taken;
    // Rather than wait while the other thread makes this page, make the
    // next ones.
    while (!m_made[size_t(position)]) {
        if (mayMakeMore())
            makeOne(lock);
        else
            m_changed.wait(lock, [&] { return m_made[size_t(position)] || mayMakeMore(); });
    }
    Page page = *std::move(m_made[size_t(position)]);
    m_made[size_t(position)].reset();
    m_bytesAhead -= sizeOf(page);
    ++m_taken;
    m_changed.notify_all();
    return page;
}

void PagePreparer::run()
{
    common::interruptCleanup::keepInterruptsOffThisThread();

    std::unique_lock lock(m_mutex);
    for (;;) {
        // Returns once every position is claimed; a page still being made by next() finishes on
        // the caller's thread.
        m_changed.wait(lock, [this] { return m_stopping || m_nextToMake >= m_count || mayMakeMore(); });
        if (m_stopping || m_nextToMake >= m_count)
            return;
        makeOne(lock);
    }
}

} // namespace sitebuilder
