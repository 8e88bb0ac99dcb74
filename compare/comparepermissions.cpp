/*
 * Answers the comparison's permission and caption questions by passing fixed function names and
 * the given option to the shared UserData instance. Nothing is cached here, so each call asks
 * UserData again.
 */
#include "compare/comparepermissions.h"

#include "server/accountkeys.h"
#include "server/userdata.h"

namespace ComparePermissions {

bool view(const char* option)
{
    return UserData::instance()->checkPermission(
        AccountKeys::key(AccountKeys::FunctionView), AccountKeys::key(option));
}

bool imagesNotFingers()
{
    return UserData::instance()->checkPermission(AccountKeys::key(AccountKeys::FunctionScan),
        AccountKeys::key(AccountKeys::OptionOneFingerNotFinger));
}

QString scanCaption(const char* option)
{
    return UserData::instance()->getTranslated(
        AccountKeys::key(AccountKeys::FunctionScan), AccountKeys::key(option));
}

} // namespace ComparePermissions
