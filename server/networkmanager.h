#pragma once

#include <QObject>

// The two network access managers (completed by the server issue).
class NetworkManager : public QObject
{
    Q_OBJECT

public:
    static NetworkManager* instance();
    static void free();

private:
    NetworkManager();
    ~NetworkManager() override;
};
