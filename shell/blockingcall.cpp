/*
 * Counts the live objects, so nested calls stay marked until the last ends.
 */
#include "shell/blockingcall.h"

int BlockingCall::s_depth = 0;

BlockingCall::BlockingCall()
{
    ++s_depth;
}

BlockingCall::~BlockingCall()
{
    --s_depth;
}

bool BlockingCall::isRunning()
{
    return s_depth > 0;
}
