#pragma once

#include <QFont>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <thread>

// Loads fonts on a thread of its own while the start goes on. First the font database: Qt
// asks fontconfig for the description of every installed font, the largest single step of a
// first window. Then, once handed, the fonts that given texts need, with the fallback fonts of
// their scripts (the names of the languages span seven scripts, and each script's fallbacks
// are a sort of all installed fonts). Qt's font database is one for all threads, under a lock
// of its own: the GUI thread finds what the thread has loaded, and waits for what it is loading.
// Made right after the application object, in the GUI thread; gone before it.
class FontWarmUp
{
public:
    FontWarmUp();
    // Waits for the thread; hands it nothing more when measure() was not called.
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The texts to lay out in font on the thread, once the database is loaded. Once only.
    void measure(const QFont& font, const QStringList& texts);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_handedOver;
    bool m_handed = false;
    QFont m_font;
    QStringList m_texts;
    std::thread m_thread;
};
