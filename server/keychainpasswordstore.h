#pragma once

#include "server/passwordstore.h"

namespace QKeychain {
class Job;
}

// The remembered password in the desktop's keyring (Secret Service or KWallet), under the
// program's service name and the login. Each call waits for the keyring in a local event loop,
// marked as a BlockingCall. GUI thread only.
class KeychainPasswordStore : public PasswordStore
{
public:
    QString read(const QString& login) override;
    bool write(const QString& login, const QString& password) override;
    void remove(const QString& login) override;

private:
    // Runs the job to its end; false when the keyring reported an error.
    static bool run(QKeychain::Job* job);
};
