#pragma once

// The settings keys of the service connection and the account, spelled as "config.ini" keeps
// them.
namespace ServerKeys {

// Every login that signed in once, as a key set to true in this group.
inline constexpr char Logins[] = "logins";

// The remembered login: whether to remember it, the login, and where older versions kept the
// scrambled password (moved into the keyring).
inline constexpr char Remember[] = "defl/rm";
inline constexpr char Login[] = "defl/lg";
inline constexpr char LegacyPassword[] = "defl/ps";
// The login that signed in last, remembered or not: the login window offers it again.
inline constexpr char LastLogin[] = "defl/last";

// The versions of the service's data, as the account's reply names them and as they are kept
// in the settings group of the same name: a risen version of the documents or of the reports
// empties that cache.
inline constexpr char DataVersions[] = "data_res_versions";
inline constexpr char VersionDocuments[] = "gmd";
inline constexpr char VersionReports[] = "pv";

// How many sessions others sent to a login: this key, "_" and the encoded login.
inline constexpr char ReceivedCount[] = "main/receivedcount";

} // namespace ServerKeys
