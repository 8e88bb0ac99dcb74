#include "lists/exptypesmodel.h"

namespace {
ExpTypesModel* s_instance = nullptr;
}

ExpTypesModel::ExpTypesModel() = default;

ExpTypesModel::~ExpTypesModel() = default;

ExpTypesModel* ExpTypesModel::instance()
{
    if (!s_instance)
        s_instance = new ExpTypesModel();
    return s_instance;
}

void ExpTypesModel::free()
{
    delete s_instance;
    s_instance = nullptr;
}

void ExpTypesModel::loadItems()
{
    clear();
}
