#include "server/networkmanager.h"

namespace {
NetworkManager* s_instance = nullptr;
}

NetworkManager::NetworkManager() = default;

NetworkManager::~NetworkManager() = default;

NetworkManager* NetworkManager::instance()
{
    if (!s_instance)
        s_instance = new NetworkManager();
    return s_instance;
}

void NetworkManager::free()
{
    delete s_instance;
    s_instance = nullptr;
}
