#include "app/jsontext.h"

#include <QJsonParseError>

#include <string>
#include <string_view>
#include <vector>

namespace {

// How Qt 5.15's parser names the keys of an object and which of them it takes for the same:
// - a key without a backslash is kept as its UTF-8 bytes, a key with one as UTF-16 with the
//   escapes decoded ("\u" as written, lone surrogates included; "\q" stands for "q");
// - two UTF-8 keys are the same when their bytes are, two UTF-16 keys when their code units are;
// - a UTF-8 key and a UTF-16 key are the same when their characters are, a lone surrogate of
//   the UTF-16 key counting as U+FFFD.
// Qt sorts the keys with this comparison (an unstable sort) and keeps one of each run of equal
// keys: which one depends on the sort, and the others' object or array values are lost. So a
// name of an object or array value that the object holds more than once is refused, whichever
// comes first.

// A key as it stands in the text, between its quotes.
struct Key
{
    int start = 0;
    int size = 0;
    bool escaped = false;
    bool container = false;
};

// An object or array the scan is inside; for an object where its keys begin on the key stack,
// how many of them have an object or array value, and whether the value of the last comes next.
struct Level
{
    bool object = false;
    bool expectKey = false;
    bool valueNext = false;
    int firstKey = 0;
    int containers = 0;
    bool escapes = false;
};

// Up to this many keys without escapes, comparing each key of an object or array value with
// the others costs less than grouping the names.
constexpr int SmallObject = 16;

// The name of a key with escapes as one byte string: its UTF-16 code units as UTF-8, a pair of
// surrogates as its character, a lone one in three bytes of its own (so that two names are the
// same exactly when their code units are, and the same as an unescaped key exactly when they
// hold no lone surrogate and the same characters). Beside it, where it holds lone surrogates,
// the name as Qt compares it with unescaped keys: each lone one as U+FFFD.
struct EscapedName
{
    std::string units;
    std::string characters;
    bool loneSurrogates = false;
    bool valid = true;
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xc0 | (c >> 6));
        out += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += char(0xe0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    } else {
        out += char(0xf0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3f));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    }
}

// Builds the name from the code units of the key, pairing surrogates as Qt's comparison does.
class NameBuilder
{
public:
    explicit NameBuilder(int size) { m_name.units.reserve(size_t(size)); }

    void unit(char32_t unit)
    {
        if (m_high && unit >= 0xdc00 && unit < 0xe000) {
            character(0x10000 + ((m_high - 0xd800) << 10) + (unit - 0xdc00));
            m_high = 0;
            return;
        }
        endLone();
        if (unit >= 0xd800 && unit < 0xdc00)
            m_high = unit;
        else if (unit >= 0xdc00 && unit < 0xe000)
            lone(unit);
        else
            character(unit);
    }
    // A byte of a character written as UTF-8: it never begins with a low surrogate.
    void rawByte(char byte)
    {
        endLone();
        m_name.units += byte;
        m_name.characters += byte;
    }
    EscapedName finish()
    {
        endLone();
        return std::move(m_name);
    }
    EscapedName invalid()
    {
        m_name.valid = false;
        return std::move(m_name);
    }

private:
    void character(char32_t c)
    {
        appendUtf8(m_name.units, c);
        appendUtf8(m_name.characters, c);
    }
    void lone(char32_t unit)
    {
        appendUtf8(m_name.units, unit);
        m_name.characters += "\xef\xbf\xbd";
        m_name.loneSurrogates = true;
    }
    void endLone()
    {
        if (m_high)
            lone(m_high);
        m_high = 0;
    }

    EscapedName m_name;
    char32_t m_high = 0;
};

// The escapes decoded as Qt does; one it can't decode makes it refuse the whole text, and the
// name is marked so. Raw bytes stay as they are (Qt refuses the text when they are no UTF-8).
EscapedName escapedName(const char* raw, int size)
{
    NameBuilder name(size);
    for (int i = 0; i < size;) {
        if (raw[i] != '\\') {
            name.rawByte(raw[i++]);
            continue;
        }
        if (i + 1 >= size)
            return name.invalid();
        const uchar what = uchar(raw[i + 1]);
        i += 2;
        switch (what) {
        case 'b':
            name.unit(0x8);
            break;
        case 'f':
            name.unit(0xc);
            break;
        case 'n':
            name.unit(0xa);
            break;
        case 'r':
            name.unit(0xd);
            break;
        case 't':
            name.unit(0x9);
            break;
        case 'u': {
            if (i + 4 > size)
                return name.invalid();
            char32_t unit = 0;
            for (int k = 0; k < 4; ++k) {
                const int digit = hexValue(raw[i + k]);
                if (digit < 0)
                    return name.invalid();
                unit = (unit << 4) | char32_t(digit);
            }
            i += 4;
            name.unit(unit);
            break;
        }
        default:
            if (what < 0x80) {
                name.unit(what);
            } else {
                // Qt takes the byte as a negative character and stores it as the two halves
                // of a surrogate pair made from it: U+D7BF and a lone low surrogate.
                name.unit(0xd7bf);
                name.unit(0xdf00 | what);
            }
            break;
        }
    }
    return name.finish();
}

// The names of an object's keys grouped by their bytes: open addressing over the key indexes,
// with no allocation per key. Each group is held by its first key.
class NameGroups
{
public:
    struct Group
    {
        int keys = 0;
        bool container = false;
        bool unescaped = false;
        bool unescapedContainer = false;
    };

    explicit NameGroups(const std::vector<std::string_view>& names)
        : m_names(names)
        , m_groups(names.size())
    {
        size_t capacity = 16;
        while (capacity < 2 * names.size())
            capacity *= 2;
        m_slots.assign(capacity, -1);
    }

    // The group of the name, made when it is new.
    Group& group(std::string_view name, int key)
    {
        int& slot = m_slots[slotOf(name)];
        if (slot < 0)
            slot = key;
        return m_groups[size_t(slot)];
    }
    // The group of the name, null when no key has it.
    const Group* find(std::string_view name) const
    {
        const int slot = m_slots[slotOf(name)];
        return slot < 0 ? nullptr : &m_groups[size_t(slot)];
    }

private:
    // The slot of the name's group, or the free one where it goes.
    size_t slotOf(std::string_view name) const
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = std::hash<std::string_view>()(name) & mask;
        while (m_slots[i] >= 0 && m_names[size_t(m_slots[i])] != name)
            i = (i + 1) & mask;
        return i;
    }

    const std::vector<std::string_view>& m_names;
    std::vector<Group> m_groups;
    std::vector<int> m_slots;
};

// A small object of unescaped keys: each key of an object or array value compared with the
// others, byte by byte.
bool smallRepeatsContainer(const QByteArray& text, const Key* keys, int count)
{
    const char* data = text.constData();
    for (int i = 0; i < count; ++i) {
        if (!keys[i].container)
            continue;
        const std::string_view name(data + keys[i].start, size_t(keys[i].size));
        for (int j = 0; j < count; ++j) {
            if (j != i && name == std::string_view(data + keys[j].start, size_t(keys[j].size)))
                return true;
        }
    }
    return false;
}

// Whether the object names a key of an object or array value more than once, as Qt compares.
bool repeatsContainer(const QByteArray& text, const Key* keys, int count, bool escapes)
{
    if (count <= SmallObject && !escapes)
        return smallRepeatsContainer(text, keys, count);
    std::vector<EscapedName> escaped;
    std::vector<std::string_view> names;
    names.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        if (keys[i].escaped) {
            escaped.push_back(escapedName(text.constData() + keys[i].start, keys[i].size));
            if (!escaped.back().valid)
                return false;
        }
    }
    for (int i = 0, e = 0; i < count; ++i) {
        names.push_back(keys[i].escaped
                ? std::string_view(escaped[size_t(e++)].units)
                : std::string_view(text.constData() + keys[i].start, size_t(keys[i].size)));
    }

    NameGroups groups(names);
    for (int i = 0; i < count; ++i) {
        const Key& key = keys[i];
        NameGroups::Group& group = groups.group(names[size_t(i)], i);
        if (group.keys++ > 0 && (group.container || key.container))
            return true;
        group.container = group.container || key.container;
        if (!key.escaped) {
            group.unescaped = true;
            group.unescapedContainer = group.unescapedContainer || key.container;
        }
    }
    // A lone surrogate is the same as U+FFFD only against an unescaped key.
    for (int i = 0, e = 0; i < count; ++i) {
        if (!keys[i].escaped)
            continue;
        const EscapedName& name = escaped[size_t(e++)];
        if (!name.loneSurrogates)
            continue;
        const NameGroups::Group* same = groups.find(name.characters);
        if (same && same->unescaped && (keys[i].container || same->unescapedContainer))
            return true;
    }
    return false;
}

} // namespace

namespace JsonText {

bool repeatsContainerName(const QByteArray& text)
{
    std::vector<Level> levels;
    std::vector<Key> keys;
    const char* data = text.constData();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const char c = data[i];
        Level* level = levels.empty() ? nullptr : &levels.back();
        if (c == '"') {
            const int start = i + 1;
            int end = start;
            bool escaped = false;
            while (end < size && data[end] != '"') {
                if (data[end] == '\\') {
                    escaped = true;
                    end += 2;
                } else {
                    ++end;
                }
            }
            if (end >= size)
                return false;
            if (level && level->object && level->expectKey) {
                keys.push_back(Key {start, end - start, escaped, false});
                level->escapes = level->escapes || escaped;
                level->expectKey = false;
            } else if (level) {
                level->valueNext = false;
            }
            i = end;
        } else if (c == ':') {
            if (level && level->object)
                level->valueNext = true;
        } else if (c == '{' || c == '[') {
            if (level && level->object && level->valueNext && int(keys.size()) > level->firstKey) {
                keys.back().container = true;
                ++level->containers;
                level->valueNext = false;
            }
            Level inner;
            inner.object = c == '{';
            inner.expectKey = inner.object;
            inner.firstKey = int(keys.size());
            levels.push_back(inner);
        } else if (c == '}' || c == ']') {
            if (levels.empty())
                return false;
            const Level closed = levels.back();
            levels.pop_back();
            const int count = int(keys.size()) - closed.firstKey;
            if (closed.object && closed.containers > 0 && count > 1
                && repeatsContainer(text, keys.data() + closed.firstKey, count, closed.escapes))
                return true;
            keys.resize(size_t(closed.firstKey));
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
