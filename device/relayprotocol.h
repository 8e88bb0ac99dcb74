#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLatin1String>
#include <QString>

// The words of the relay protocol that both its ends speak: one JSON object per WebSocket
// text message, its UTF-8 bytes carried one per character.
namespace RelayProtocol {

inline constexpr char KeyCommand[] = "command";
inline constexpr char KeyDevice[] = "device";
inline constexpr char KeyLogin[] = "login";
inline constexpr char KeyAction[] = "action";
inline constexpr char KeyValue[] = "value";
inline constexpr char KeyBytes[] = "bytes";
inline constexpr char KeyParams[] = "params";
inline constexpr char KeyResource[] = "resourceId";
inline constexpr char CommandList[] = "list";
inline constexpr char CommandSend[] = "send";
inline constexpr char CommandAnswer[] = "answer";
inline constexpr char CommandGetParams[] = "getparams";
inline constexpr char CommandSetParams[] = "setparams";
inline constexpr char ActionRead[] = "r";
inline constexpr char ActionWrite[] = "w";

inline QString key(const char* name)
{
    return QLatin1String(name);
}

inline QString encode(const QJsonObject& message)
{
    return QString::fromLatin1(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

// The object of a message; empty for text that is not a JSON object.
inline QJsonObject decode(const QString& message)
{
    return QJsonDocument::fromJson(message.toLatin1()).object();
}

} // namespace RelayProtocol
