#pragma once

#include <QObject>

// The catalogue of displayable finger properties (completed by the result model).
class FingerPropertyList : public QObject
{
    Q_OBJECT

public:
    static FingerPropertyList* instance();
    static void free();

    // Rebuilds the records in the current language.
    void loadItems();

private:
    FingerPropertyList();
    ~FingerPropertyList() override;
};
