#include "document/chakrainformation.h"

namespace {
ChakraInformation* s_instance = nullptr;
}

ChakraInformation::ChakraInformation() = default;

ChakraInformation::~ChakraInformation() = default;

ChakraInformation* ChakraInformation::instance()
{
    if (!s_instance)
        s_instance = new ChakraInformation();
    return s_instance;
}

void ChakraInformation::free()
{
    delete s_instance;
    s_instance = nullptr;
}

void ChakraInformation::loadItems() { }
