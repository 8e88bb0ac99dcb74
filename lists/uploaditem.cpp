#include "lists/uploaditem.h"

UploadItem::UploadItem(QObject* parent)
    : BaseItem(parent)
{
}

void UploadItem::setName(const QString& name)
{
    if (ChangeRule::assign(m_name, name))
        emit nameChanged();
}

void UploadItem::setType(ExperimentTypes::Type type)
{
    if (ChangeRule::assign(m_type, type))
        emit typeChanged();
}

void UploadItem::setPath(const QString& path)
{
    if (ChangeRule::assign(m_path, path))
        emit pathChanged();
}

void UploadItem::setStatus(Status status)
{
    if (ChangeRule::assign(m_status, status))
        emit statusChanged();
}

void UploadItem::setChipId(const QString& chipId)
{
    if (ChangeRule::assign(m_chipId, chipId))
        emit chipIdChanged();
}

void UploadItem::setErrorcode(const QString& errorcode)
{
    if (ChangeRule::assign(m_errorcode, errorcode))
        emit errorcodeChanged();
}

void UploadItem::setIsofflineedit(bool isofflineedit)
{
    if (ChangeRule::assign(m_isofflineedit, isofflineedit))
        emit isofflineeditChanged();
}
