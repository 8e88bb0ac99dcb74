/*
 * Picks the password store in force: the one set through setDefaultStore, else a keychain store
 * built on first use.
 */
#include "server/passwordstore.h"

#include "server/keychainpasswordstore.h"

namespace {
PasswordStore* s_store = nullptr;
}

PasswordStore::~PasswordStore() = default;

PasswordStore* PasswordStore::defaultStore()
{
    static KeychainPasswordStore keychain;
    return s_store ? s_store : &keychain;
}

void PasswordStore::setDefaultStore(PasswordStore* store)
{
    s_store = store;
}
