#pragma once

#include <QtGlobal>

#include <csignal>

#include <sys/resource.h>

// A full disk for the writes of this process while the object lives: no regular file can grow
// past the given size (0: none can take a byte), and a write that tries fails with "File too
// large" the way a full disk fails with "No space left on device" (the signal the kernel sends
// then is ignored). Files can still be created, renamed and deleted, as on a full disk. It
// works the same for root. Pipes are not affected, but a test's output that goes to a file is:
// check results after the object is gone.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytesPerFile = 0)
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit limit = m_limit;
        limit.rlim_cur = bytesPerFile;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // False when the limit could not be set: the test must not pass then.
    bool active() const { return m_active; }

private:
    rlimit m_limit {};
    void (*m_handler)(int) = nullptr;
    bool m_active = false;
};
