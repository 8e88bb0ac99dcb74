#include "document/fingerpropertylist.h"

namespace {
FingerPropertyList* s_instance = nullptr;
}

FingerPropertyList::FingerPropertyList() = default;

FingerPropertyList::~FingerPropertyList() = default;

FingerPropertyList* FingerPropertyList::instance()
{
    if (!s_instance)
        s_instance = new FingerPropertyList();
    return s_instance;
}

void FingerPropertyList::free()
{
    delete s_instance;
    s_instance = nullptr;
}

void FingerPropertyList::loadItems() { }
