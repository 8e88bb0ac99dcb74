/*
 * Defines the two logging categories with info as their default threshold.
 */
#include "platform/platformlogging.h"

Q_LOGGING_CATEGORY(lcFtdi, "glimora.ftdi", QtInfoMsg)
Q_LOGGING_CATEGORY(lcJsonRpc, "glimora.jsonrpc", QtInfoMsg)
