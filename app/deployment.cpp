/*
 * Looks up each deployment value in the configuration and falls back to the built-in default when
 * the setting is missing or blank. Values are read anew on each call, with nothing kept here. Web
 * addresses pass through address() as well, while the relay host stays a bare host name.
 */
#include "app/deployment.h"

#include "app/appconfig.h"

namespace {
QString setting(const char* key, const char* defaultValue)
{
    AppConfig* config = AppConfig::instance();
    const QString value = config->stringValue(QLatin1String(key)).trimmed();
    return value.isEmpty() ? QString::fromUtf8(defaultValue) : value;
}

QString address(const char* key, const char* defaultValue)
{
    QString value = setting(key, defaultValue);
    if (!value.contains(QLatin1String("://")))
        value.prepend(QLatin1String("http://"));
    while (value.endsWith(QLatin1Char('/')))
        value.chop(1);
    return value;
}
} // namespace

namespace Deployment {

QString productKey()
{
    return QString::fromLatin1(ProductName).toLower();
}

QString organisationDomain()
{
    return setting(KeyDomain, DefaultDomain);
}

QString serviceHost()
{
    return address(KeyServiceHost, DefaultServiceHost);
}

QString relayHost()
{
    return setting(KeyRelayHost, DefaultRelayHost);
}

QString accountsHost()
{
    return address(KeyAccountsHost, DefaultAccountsHost);
}

quint64 serviceKey()
{
    const QString text = AppConfig::instance()->stringValue(QLatin1String(KeyServiceKey)).trimmed();
    if (text.isEmpty())
        return DefaultServiceKey;
    bool ok = false;
    // Hexadecimal needs its prefix: "0x1F" and "31" both give 31, while "1F" fails as a decimal
    // number. Text that can't be read or exceeds 64 bits gives the default key.
    const quint64 key = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
        ? text.mid(2).toULongLong(&ok, 16)
        : text.toULongLong(&ok, 10);
    return ok ? key : DefaultServiceKey;
}

QString servicePassword()
{
    return setting(KeyServicePassword, DefaultServicePassword);
}

QString facebookShareHost()
{
    return address(KeyFacebookShareHost, DefaultFacebookShareHost);
}

QString twitterShareHost()
{
    return address(KeyTwitterShareHost, DefaultTwitterShareHost);
}

QString telegramShareHost()
{
    return address(KeyTelegramShareHost, DefaultTelegramShareHost);
}

} // namespace Deployment
