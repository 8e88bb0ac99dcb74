#include "document/doshainformation.h"

namespace {
DoshaInformation* s_instance = nullptr;
}

DoshaInformation::DoshaInformation() = default;

DoshaInformation::~DoshaInformation() = default;

DoshaInformation* DoshaInformation::instance()
{
    if (!s_instance)
        s_instance = new DoshaInformation();
    return s_instance;
}

void DoshaInformation::loadItems() { }
