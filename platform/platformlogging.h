#pragma once

#include <QLoggingCategory>

// Logging categories of the platform layers. Their messages reach the debug log through its
// message handler; the normal traffic is logged at info level, which the categories let
// through by default (debug messages they drop).
Q_DECLARE_LOGGING_CATEGORY(lcFtdi)
Q_DECLARE_LOGGING_CATEGORY(lcJsonRpc)
