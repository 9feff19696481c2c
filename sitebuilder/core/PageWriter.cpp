#include "sitebuilder/core/PageWriter.h"

#include "common/AtomicFile.h"

namespace sitebuilder {

namespace {

// Enough to keep the writer busy; a page is queued alone whatever its size.
constexpr qsizetype kQueuedBytes = qsizetype(4) << 20;

} // namespace

PageWriter::PageWriter()
    : m_thread([this] { run(); })
{
}

PageWriter::~PageWriter()
{
    (void)finish();
}

bool PageWriter::add(QString path, QByteArray bytes)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_failed || m_queue.empty() || m_queuedBytes < kQueuedBytes; });
    if (m_failed)
        return false;
    m_queuedBytes += bytes.size();
    m_queue.push_back(Page {std::move(path), std::move(bytes)});
    m_changed.notify_all();
    return true;
}

common::Outcome PageWriter::finish()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
    return m_failure;
}

void PageWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_closing || !m_queue.empty(); });
        if (m_queue.empty())
            return; // closing, and all written
        Page page = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        // Generated files can be made again at any time, so they skip the
        // flush to disk that would make a site of hundreds of pages take
        // seconds.
        common::Outcome saved = common::writeFileAtomically(
            page.path, page.bytes, common::ReplacingFile::Durability::LeaveToSystem);
        lock.lock();
        m_queuedBytes -= page.bytes.size();
        if (!saved) {
            m_failed = true;
            m_failure = std::move(saved);
            m_queue.clear();
            m_changed.notify_all();
            return;
        }
        ++m_written;
        m_changed.notify_all();
    }
}

} // namespace sitebuilder
