#pragma once

// Marks the time a blocking service call or a nested event loop of the shell runs (sending a
// session, uploading a journal, writing an archive). Events keep flowing meanwhile, so an
// action that would start another such call asks isRunning first and does nothing while one
// runs. GUI thread only.
class BlockingCall
{
public:
    BlockingCall();
    ~BlockingCall();
    BlockingCall(const BlockingCall&) = delete;
    BlockingCall& operator=(const BlockingCall&) = delete;

    static bool isRunning();

private:
    static int s_depth;
};
