#pragma once

#include <QString>
#include <QtGlobal>

// Values that depend on where the program is deployed: the maker's domain, the service,
// relay and account hosts, the share pages of the social networks, the key that scrambles the login
// data and the password of the service entries. Each is a setting in "config.ini" (group
// "deployment") with a built-in default, so an installation can point at its own service and the
// tests at a fake one. The key and the password are secrets: never log them.
namespace Deployment {

// The product's name: window titles, messages, the debug log, the creator of exported files.
inline constexpr char ProductName[] = "Serantis";
// The organisation, under which the per-user data folder lies, is the product itself.
inline constexpr const char* OrganisationName = ProductName;
// The external updater program beside the executable; also the name of its data folder.
inline constexpr char UpdaterName[] = "Renovold";
// The id under which one program per user runs; later starts hand their command line to it.
inline constexpr char ApplicationId[] = "Glimora";

inline constexpr char KeyDomain[] = "deployment/domain";
inline constexpr char KeyServiceHost[] = "deployment/servicehost";
inline constexpr char KeyRelayHost[] = "deployment/relayhost";
inline constexpr char KeyAccountsHost[] = "deployment/accountshost";
inline constexpr char KeyServiceKey[] = "deployment/servicekey";
inline constexpr char KeyServicePassword[] = "deployment/servicepassword";
inline constexpr char KeyFacebookShareHost[] = "deployment/facebooksharehost";
inline constexpr char KeyTwitterShareHost[] = "deployment/twittersharehost";
inline constexpr char KeyTelegramShareHost[] = "deployment/telegramsharehost";

inline constexpr char DefaultDomain[] = "serantis.com";
inline constexpr char DefaultServiceHost[] = "http://service.serantis.com";
inline constexpr char DefaultRelayHost[] = "relay.serantis.com";
inline constexpr char DefaultAccountsHost[] = "http://accounts.serantis.com";
inline constexpr quint64 DefaultServiceKey = Q_UINT64_C(0x5e3a91c47d20b86f);
inline constexpr char DefaultServicePassword[] = "zc4817";
inline constexpr char DefaultFacebookShareHost[] = "https://www.facebook.com";
inline constexpr char DefaultTwitterShareHost[] = "https://twitter.com";
inline constexpr char DefaultTelegramShareHost[] = "https://t.me";

// The product name in lower case: the application name that the service's login data carries
// and the edition read from the built-in edition table.
QString productKey();
// The organisation domain.
QString organisationDomain();
// The service address with its scheme ("http" when none is given) and no trailing "/".
QString serviceHost();
// The relay service's host name (the relay listens on "ws", port 8080, path "/").
QString relayHost();
// The account site's address with its scheme and no trailing "/".
QString accountsHost();
// The 64-bit key of the credential scrambler.
quint64 serviceKey();
// The password that guards the service entries (device service form, debug information).
QString servicePassword();
// The addresses of the networks' share pages, with their scheme and no trailing "/".
QString facebookShareHost();
QString twitterShareHost();
QString telegramShareHost();

} // namespace Deployment
