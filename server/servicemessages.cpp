/*
 * Returns fixed, translated sentences for connection and login problems; each is looked up at the
 * call, so a translator installed later takes effect.
 */
#include "server/servicemessages.h"

QString ServiceMessages::unreachable()
{
    return tr("Error connect to server. Please check internet connection.");
}

QString ServiceMessages::invalidLogin()
{
    return tr("Invalid login or password. Please try again.");
}

QString ServiceMessages::incorrectPassword()
{
    return tr("Incorrect password, please try again.");
}

QString ServiceMessages::accessDenied()
{
    return tr("Access denied.");
}

QString ServiceMessages::checkConnection()
{
    return tr("Please check internet connection.");
}
