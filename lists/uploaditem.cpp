#include "lists/uploaditem.h"

UploadItem::UploadItem(QObject* parent)
    : BaseItem(parent)
{
}

void UploadItem::setName(const QString& name)
{
    if (changeValue(m_name, name))
        emit nameChanged();
}

void UploadItem::setType(ExperimentTypes::Type type)
{
    if (changeValue(m_type, type))
        emit typeChanged();
}

void UploadItem::setPath(const QString& path)
{
    if (changeValue(m_path, path))
        emit pathChanged();
}

void UploadItem::setStatus(Status status)
{
    if (changeValue(m_status, status))
        emit statusChanged();
}

void UploadItem::setChipId(const QString& chipId)
{
    if (changeValue(m_chipId, chipId))
        emit chipIdChanged();
}

void UploadItem::setErrorcode(const QString& errorcode)
{
    if (changeValue(m_errorcode, errorcode))
        emit errorcodeChanged();
}

void UploadItem::setIsofflineedit(bool isofflineedit)
{
    if (changeValue(m_isofflineedit, isofflineedit))
        emit isofflineeditChanged();
}
