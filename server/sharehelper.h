#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class RPCWorker;

// One share: stores the content on the service with "share_put" and gives the network's share
// page for the link it returns (the service itself sends an e-mail). The call blocks in a
// local event loop. The questions and messages around it belong to the share button.
class ShareHelper : public QObject
{
    Q_OBJECT

public:
    // The targets; the share button's menu actions carry these numbers.
    enum ShareType { Facebook = 0, Twitter = 1, Telegram = 2, EMail = 3 };
    Q_ENUM(ShareType)

    explicit ShareHelper(QObject* parent = nullptr);

    // Stores the content (Base64 text) with its title and type; for e-mail the service sends it
    // to the address. page becomes the share page to open (empty for e-mail). False when the
    // service could not be reached or refused, or gave no link for a network's page.
    bool share(const QString& title, const QString& content, const QString& contentType,
        ShareType type, const QString& emailAddress, QUrl* page);

    // The network's share page for a link the service gave, the link (and for Telegram the
    // title) percent-encoded whole into the query; empty for e-mail and unknown types.
    static QUrl sharePage(int type, const QString& link, const QString& title);

private:
    RPCWorker* m_worker;
};
