#include "server/sharehelper.h"

#include "app/debuglogger.h"
#include "app/deployment.h"
#include "server/rpcworker.h"

namespace {

// Every byte but letters, digits and "-._~" encoded, so a link with "&" or "?" stays one
// query value.
QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

ShareHelper::ShareHelper(QObject* parent)
    : QObject(parent)
    , m_worker(new RPCWorker(this))
{
}

bool ShareHelper::share(const QString& title, const QString& content, const QString& contentType,
    ShareType type, const QString& emailAddress, QUrl* page)
{
    QString link;
    const QString address = type == EMail ? emailAddress.trimmed() : QString();
    if (!m_worker->share(title, content, address, contentType, link))
        return false;
    // A network's share page needs the link; only the e-mail is sent by the service itself.
    if (type != EMail && link.trimmed().isEmpty()) {
        LOG.noquote() << QStringLiteral("Err: no link in the answer of share_put");
        return false;
    }
    if (page)
        *page = sharePage(type, link, title);
    return true;
}

QUrl ShareHelper::sharePage(int type, const QString& link, const QString& title)
{
    QString address;
    switch (type) {
    case Facebook:
        address = Deployment::facebookShareHost()
            + QStringLiteral("/sharer/sharer.php?u=%1").arg(encoded(link));
        break;
    case Twitter:
        address = Deployment::twitterShareHost()
            + QStringLiteral("/intent/tweet?url=%1").arg(encoded(link));
        break;
    case Telegram:
        address = Deployment::telegramShareHost()
            + QStringLiteral("/share/url?url=%1&text=%2").arg(encoded(link), encoded(title));
        break;
    default:
        return QUrl();
    }
    return QUrl(address, QUrl::TolerantMode);
}
