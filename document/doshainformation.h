#pragma once

#include <QObject>

// The dosha catalogue; it lives until the program ends (completed by the result model).
class DoshaInformation : public QObject
{
    Q_OBJECT

public:
    static DoshaInformation* instance();

    // Rebuilds the records in the current language.
    void loadItems();

private:
    DoshaInformation();
    ~DoshaInformation() override;
};
