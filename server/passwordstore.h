#pragma once

#include <QString>

// Where the remembered password of a login is kept. The default store is the desktop's
// keyring; where no keyring answers, nothing is kept and reads give an empty text.
// Tests put in a store of their own.
class PasswordStore
{
public:
    virtual ~PasswordStore();

    // The stored password of the login; empty when there is none.
    virtual QString read(const QString& login) = 0;
    // False when the store did not take it.
    virtual bool write(const QString& login, const QString& password) = 0;
    virtual void remove(const QString& login) = 0;

    // The store the login manager uses: the keyring unless a test put in another.
    static PasswordStore* defaultStore();
    // Replaces the default store (the caller keeps ownership); null restores the keyring.
    static void setDefaultStore(PasswordStore* store);
};
