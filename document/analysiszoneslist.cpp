#include "document/analysiszoneslist.h"

namespace {
AnalysisZonesList* s_instance = nullptr;
}

AnalysisZonesList::AnalysisZonesList() = default;

AnalysisZonesList::~AnalysisZonesList() = default;

AnalysisZonesList* AnalysisZonesList::instance()
{
    if (!s_instance)
        s_instance = new AnalysisZonesList();
    return s_instance;
}

void AnalysisZonesList::free()
{
    delete s_instance;
    s_instance = nullptr;
}

void AnalysisZonesList::loadItems() { }
