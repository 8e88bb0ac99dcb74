#pragma once

#include <QCoreApplication>
#include <QString>

// The texts that several screens show for the same answer of the service, one wording each,
// translated once. Which code means which text stays with each caller: the login, a session's
// start and an upload read the same codes differently.
class ServiceMessages
{
    Q_DECLARE_TR_FUNCTIONS(ServiceMessages)

public:
    // No answer: a transport failure, an HTTP error, an error object.
    static QString unreachable();
    static QString invalidLogin();
    static QString incorrectPassword();
    static QString accessDenied();
    static QString checkConnection();
};
