/*
 * A thread started by the constructor loads the font database, then sleeps until m_handed is set,
 * by measure() or by the destructor, whichever comes first.
 */
#include "app/fontwarmup.h"

#include <QFontDatabase>
#include <QFontMetrics>

// m_thread is declared last, so the mutex, the condition and the flag exist before run() uses
// them.
FontWarmUp::FontWarmUp()
    : m_thread(&FontWarmUp::run, this)
{
}

FontWarmUp::~FontWarmUp()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Ends the wait in run() when measure() was never called; m_texts is then empty and
        // nothing is laid out.
        m_handed = true;
    }
    m_handedOver.notify_one();
    m_thread.join();
}

void FontWarmUp::measure(const QFont& font, const QStringList& texts)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_handed)
            return;
        m_font = font;
        m_texts = texts;
        m_handed = true;
    }
    m_handedOver.notify_one();
}

void FontWarmUp::run()
{
    // Making a database object loads the one the process shares.
    {
        const QFontDatabase database;
        Q_UNUSED(database)
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_handedOver.wait(lock, [this] { return m_handed; });
    const QFont font = m_font;
    const QStringList texts = m_texts;
    // The copies let the slow layout run without the lock.
    lock.unlock();
    const QFontMetrics metrics(font);
    for (const QString& text : texts)
        metrics.boundingRect(text);
}
