/*
 * Keeps one table of icon paths and icons by session type, built on first use; looking up an
 * unknown type yields an empty record's fields.
 */
#include "widgets/iconsource.h"

#include "app/themeicon.h"

namespace {
IconSource* s_instance = nullptr;
} // namespace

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
    // Cleared so that a later instance() builds a new, empty table.
    s_instance = nullptr;
}

void IconSource::put(ExperimentTypes::Type type, const QString& path)
{
    instance()->m_records.insert(type, IconSourceRecord {path, themeIcon(path)});
}

QString IconSource::path(ExperimentTypes::Type type) const
{
    return m_records.value(type).path;
}

QIcon IconSource::icon(ExperimentTypes::Type type) const
{
    return m_records.value(type).icon;
}
