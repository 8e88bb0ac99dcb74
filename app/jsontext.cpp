#include "app/jsontext.h"

#include <QJsonArray>
#include <QJsonParseError>
#include <QString>
#include <QVector>

#include <cstring>

namespace {

// A key as it stands in the text, between its quotes.
struct Key
{
    int start = 0;
    int size = 0;
};

// An object or array the scan is inside. For an object: the keys whose values were objects
// or arrays (usually none), and the key whose value comes next.
struct Level
{
    bool object = false;
    bool expectKey = false;
    bool valueNext = false;
    Key current;
    QVector<QByteArray> containerKeys;
};

// The key as the parser names it: escapes ("\u0061") decoded.
QByteArray keyName(const QByteArray& text, const Key& key)
{
    const QByteArray raw = text.mid(key.start, key.size);
    if (!raw.contains('\\'))
        return raw;
    // A string alone in an array: Qt reads it without the path that loses memory.
    const QJsonDocument one
        = QJsonDocument::fromJson('[' + text.mid(key.start - 1, key.size + 2) + ']');
    return one.array().at(0).toString().toUtf8();
}

} // namespace

namespace JsonText {

bool repeatsContainerName(const QByteArray& text)
{
    QVector<Level> levels;
    const char* data = text.constData();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const char c = data[i];
        Level* level = levels.isEmpty() ? nullptr : &levels.last();
        if (c == '"') {
            const int start = i + 1;
            int end = start;
            while (end < size && data[end] != '"')
                end += data[end] == '\\' ? 2 : 1;
            if (end >= size)
                return false;
            if (level && level->object && level->expectKey) {
                level->current = Key {start, end - start};
                level->expectKey = false;
                if (!level->containerKeys.isEmpty()
                    && level->containerKeys.contains(keyName(text, level->current)))
                    return true;
            } else if (level) {
                level->valueNext = false;
            }
            i = end;
        } else if (c == ':') {
            if (level && level->object)
                level->valueNext = true;
        } else if (c == '{' || c == '[') {
            if (level && level->object && level->valueNext) {
                level->containerKeys.append(keyName(text, level->current));
                level->valueNext = false;
            }
            Level inner;
            inner.object = c == '{';
            inner.expectKey = inner.object;
            levels.append(inner);
        } else if (c == '}' || c == ']') {
            if (levels.isEmpty())
                return false;
            levels.removeLast();
        } else if (c == ',') {
            if (level && level->object) {
                level->expectKey = true;
                level->valueNext = false;
            }
        }
    }
    return false;
}

QJsonDocument read(const QByteArray& text, QJsonParseError* error)
{
    if (repeatsContainerName(text)) {
        if (error) {
            error->error = QJsonParseError::IllegalValue;
            error->offset = 0;
        }
        return QJsonDocument();
    }
    return QJsonDocument::fromJson(text, error);
}

} // namespace JsonText
