#include "server/userdata.h"

namespace {
UserData* s_instance = nullptr;
}

UserData::UserData() = default;

UserData::~UserData() = default;

UserData* UserData::instance()
{
    if (!s_instance)
        s_instance = new UserData();
    return s_instance;
}

void UserData::free()
{
    delete s_instance;
    s_instance = nullptr;
}

void UserData::reset() { }

bool UserData::checkPermission(const QString& function, const QString& option) const
{
    Q_UNUSED(function)
    Q_UNUSED(option)
    return false;
}
