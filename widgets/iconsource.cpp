#include "widgets/iconsource.h"

namespace {
IconSource* s_instance = nullptr;
}

IconSource::IconSource() = default;

IconSource::~IconSource() = default;

IconSource* IconSource::instance()
{
    if (!s_instance)
        s_instance = new IconSource();
    return s_instance;
}

void IconSource::free()
{
    delete s_instance;
    s_instance = nullptr;
}

void IconSource::put(int key, const QString& fileName)
{
    m_files.insert(key, fileName);
}

QString IconSource::fileName(int key) const
{
    return m_files.value(key);
}
