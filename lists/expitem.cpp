/*
 * Keeps the values of one session and builds the JSON for editing it as a whole. The setters pass
 * through ChangeRule with the matching signal, and reading from JSON is left to BaseItem.
 */
#include "lists/expitem.h"

ExpItem::ExpItem(QObject* parent)
    : BaseItem(parent)
{
}

void ExpItem::setExptype(ExperimentTypes::Type exptype)
{
    ChangeRule::set(this, m_exptype, exptype, &ExpItem::exptypeChanged);
}

void ExpItem::setDt(int dt)
{
    ChangeRule::set(this, m_dt, dt, &ExpItem::dtChanged);
}

void ExpItem::setLength(int length)
{
    ChangeRule::set(this, m_length, length, &ExpItem::lengthChanged);
}

void ExpItem::setComments(const QString& comments)
{
    ChangeRule::set(this, m_comments, comments, &ExpItem::commentsChanged);
}

void ExpItem::setExpdata(const QString& expdata)
{
    ChangeRule::set(this, m_expdata, expdata, &ExpItem::expdataChanged);
}

void ExpItem::setLabel(int label)
{
    ChangeRule::set(this, m_label, label, &ExpItem::labelChanged);
}

void ExpItem::setDownloading(bool downloading)
{
    ChangeRule::set(this, m_downloading, downloading, &ExpItem::downloadingChanged);
}

void ExpItem::setDownloadprogress(int downloadprogress)
{
    ChangeRule::set(this, m_downloadprogress, downloadprogress, &ExpItem::downloadprogressChanged);
}

QJsonObject ExpItem::toJson() const
{
    // Built without the base's object. ExpModel sends it as the entire parameter set of an edit,
    // so a key added here reaches the service at top level. Type, start, length and label are left
    // out and don't change through such an edit.
    return QJsonObject {{QStringLiteral("expid"), id()}, {QStringLiteral("comments"), m_comments},
        {QStringLiteral("expdata"), m_expdata}};
}
