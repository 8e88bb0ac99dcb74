#pragma once

#include <QObject>

// The value-zone catalogue: zone scales with translated captions (completed by the result model).
class AnalysisZonesList : public QObject
{
    Q_OBJECT

public:
    static AnalysisZonesList* instance();
    static void free();

    // Rebuilds the records in the current language.
    void loadItems();

private:
    AnalysisZonesList();
    ~AnalysisZonesList() override;
};
