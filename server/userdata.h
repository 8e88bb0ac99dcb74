#pragma once

#include <QObject>

// The account data and its configuration table (completed by the server issue).
class UserData : public QObject
{
    Q_OBJECT

public:
    static UserData* instance();
    static void free();

    // Clears the profile and loads the built-in edition's configuration table.
    void reset();
    bool checkPermission(const QString& function, const QString& option) const;

private:
    UserData();
    ~UserData() override;
};
