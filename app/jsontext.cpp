#include "app/jsontext.h"

#include <QJsonParseError>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// How Qt 5.15's parser names the keys of an object and which of them it merges:
// - a key without a backslash is kept as its UTF-8 bytes, a key with one as UTF-16 with the
//   escapes decoded ("\u" as written, lone surrogates included; "\q" stands for "q");
// - two UTF-8 keys compare by their bytes, two UTF-16 keys by their code units, a UTF-8 key
//   and a UTF-16 key by their characters, a lone surrogate of the UTF-16 key counting as
//   U+FFFD. This order is not transitive: "\ud800" comes before "\ue000", which comes before
//   a raw U+FFFD, which is the same as "\ud800".
// Qt sorts the keys of each object with std::sort and this comparison, then walks them from
// the end and drops each key that compares equal to the last key it kept (so of equal
// neighbours the later one stays). A dropped value is lost, and so is the memory of a dropped
// object or array. The check makes the same sort with the same comparison and the same walk,
// so it merges exactly the keys that Qt merges; where a merge takes in an object or array
// value, the text is refused. Its cost is that of Qt's own sort, whatever the names.

// Qt's parser refuses an object or array nested deeper than this.
constexpr int NestingLimit = 1024;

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
// the others costs less than sorting the names.
constexpr int SmallObject = 16;

// A key as Qt holds it while it sorts: UTF-8 bytes of the text or UTF-16 code units, with
// what most comparisons need in reach: the first bytes or units, and the first characters.
struct Name
{
    uint64_t sameKind = 0;
    uint64_t characters = 0;
    const void* data = nullptr;
    int size = 0;
    bool utf16 = false;
    bool container = false;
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

// The character of well-formed UTF-8 at i, which moves past it; U+FFFD (one byte on) where
// the bytes are no UTF-8 (Qt refuses such a text on its own).
char32_t nextCharacter(const unsigned char* s, int size, int& i)
{
    const unsigned char lead = s[i];
    int more = 0;
    char32_t c = lead;
    if (lead < 0x80) {
        ++i;
        return c;
    }
    if (lead >= 0xc2 && lead < 0xe0) {
        more = 1;
        c = lead & 0x1f;
    } else if (lead >= 0xe0 && lead < 0xf0) {
        more = 2;
        c = lead & 0x0f;
    } else if (lead >= 0xf0 && lead < 0xf5) {
        more = 3;
        c = lead & 0x07;
    } else {
        ++i;
        return 0xfffd;
    }
    if (i + more >= size) {
        ++i;
        return 0xfffd;
    }
    for (int k = 1; k <= more; ++k) {
        if ((s[i + k] & 0xc0) != 0x80) {
            ++i;
            return 0xfffd;
        }
        c = (c << 6) | (s[i + k] & 0x3f);
    }
    i += more + 1;
    return c;
}

// The character of UTF-16 at j, which moves past it; a lone surrogate as U+FFFD.
char32_t nextCharacter(const char16_t* s, int size, int& j)
{
    const char16_t unit = s[j++];
    if (unit >= 0xd800 && unit < 0xdc00 && j < size && s[j] >= 0xdc00 && s[j] < 0xe000)
        return 0x10000 + (char32_t(unit - 0xd800) << 10) + char32_t(s[j++] - 0xdc00);
    if (unit >= 0xd800 && unit < 0xe000)
        return 0xfffd;
    return unit;
}

// A UTF-8 key against a UTF-16 key, character by character.
int compareMixed(const char* bytes, int byteCount, const char16_t* units, int unitCount)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    int i = 0;
    int j = 0;
    while (i < byteCount && j < unitCount) {
        const char32_t a = nextCharacter(s, byteCount, i);
        const char32_t b = nextCharacter(units, unitCount, j);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return int(i < byteCount) - int(j < unitCount);
}

int compareBytes(const Name& a, const Name& b)
{
    const int r = std::memcmp(a.data, b.data, size_t(std::min(a.size, b.size)));
    return r != 0 ? r : a.size - b.size;
}

int compareUnits(const Name& a, const Name& b)
{
    const auto* x = static_cast<const char16_t*>(a.data);
    const auto* y = static_cast<const char16_t*>(b.data);
    const int n = std::min(a.size, b.size);
    for (int k = 0; k < n; ++k) {
        if (x[k] != y[k])
            return x[k] < y[k] ? -1 : 1;
    }
    return a.size - b.size;
}

// Qt's comparison of two keys: negative, zero or positive. Where the first bytes, units or
// characters differ they decide, as they would in the whole comparison: what follows them is
// padded with zeros, which no character of a longer name sorts below.
int compareNames(const Name& a, const Name& b)
{
    if (a.utf16 == b.utf16) {
        if (a.sameKind != b.sameKind)
            return a.sameKind < b.sameKind ? -1 : 1;
        return a.utf16 ? compareUnits(a, b) : compareBytes(a, b);
    }
    if (a.characters != b.characters)
        return a.characters < b.characters ? -1 : 1;
    if (a.utf16)
        return -compareMixed(
            static_cast<const char*>(b.data), b.size, static_cast<const char16_t*>(a.data), a.size);
    return compareMixed(
        static_cast<const char*>(a.data), a.size, static_cast<const char16_t*>(b.data), b.size);
}

// How many characters Name::characters holds, 21 bits each.
constexpr int PrefixCharacters = 3;

uint64_t characterPrefix(char32_t first, char32_t second, char32_t third)
{
    return (uint64_t(first) << 42) | (uint64_t(second) << 21) | uint64_t(third);
}

// The name of a key's UTF-8 bytes or UTF-16 code units.
template<typename Unit>
Name nameOf(const Unit* s, int size)
{
    constexpr int unitBits = 8 * sizeof(Unit);
    Name name;
    name.data = s;
    name.size = size;
    name.utf16 = sizeof(Unit) == 2;
    for (int k = 0; k < 64 / unitBits; ++k)
        name.sameKind = (name.sameKind << unitBits) | (k < size ? uint64_t(s[k]) : 0);
    char32_t c[PrefixCharacters] = {};
    for (int k = 0, i = 0; k < PrefixCharacters && i < size; ++k)
        c[k] = nextCharacter(s, size, i);
    name.characters = characterPrefix(c[0], c[1], c[2]);
    return name;
}

void appendUnit(std::vector<char16_t>& out, char32_t c)
{
    if (c >= 0x10000) {
        out.push_back(char16_t(0xd800 + ((c - 0x10000) >> 10)));
        out.push_back(char16_t(0xdc00 + ((c - 0x10000) & 0x3ff)));
    } else {
        out.push_back(char16_t(c));
    }
}

// Appends the UTF-16 code units of a key with escapes, decoded as Qt decodes them. False for
// an escape Qt can't decode: it refuses the whole text then.
bool appendEscapedName(std::vector<char16_t>& out, const char* raw, int size)
{
    const auto* s = reinterpret_cast<const unsigned char*>(raw);
    for (int i = 0; i < size;) {
        if (s[i] != '\\') {
            appendUnit(out, nextCharacter(s, size, i));
            continue;
        }
        if (i + 1 >= size)
            return false;
        const unsigned char what = s[i + 1];
        i += 2;
        switch (what) {
        case 'b':
            out.push_back(0x8);
            break;
        case 'f':
            out.push_back(0xc);
            break;
        case 'n':
            out.push_back(0xa);
            break;
        case 'r':
            out.push_back(0xd);
            break;
        case 't':
            out.push_back(0x9);
            break;
        case 'u': {
            if (i + 4 > size)
                return false;
            char16_t unit = 0;
            for (int k = 0; k < 4; ++k) {
                const int digit = hexValue(raw[i + k]);
                if (digit < 0)
                    return false;
                unit = char16_t((unit << 4) | digit);
            }
            i += 4;
            out.push_back(unit);
            break;
        }
        default:
            if (what < 0x80) {
                out.push_back(what);
            } else {
                // Qt takes the byte as a negative character and stores it as the two halves
                // of a surrogate pair made from it: U+D7BF and a lone low surrogate.
                out.push_back(0xd7bf);
                out.push_back(char16_t(0xdf00 | what));
            }
            break;
        }
    }
    return true;
}

// A small object of unescaped keys: each key of an object or array value compared with the
// others, byte by byte. Byte order is a total order, so this finds what Qt's sort merges.
bool smallRepeatsContainer(const char* data, const Key* keys, int count)
{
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

// Whether Qt's parser merges an object or array value of the object with another of the
// same name. The buffers are the scan's, kept from object to object.
bool repeatsContainer(const char* data, const Key* keys, int count, bool escapes,
    std::vector<Name>& names, std::vector<char16_t>& units)
{
    if (count <= SmallObject && !escapes)
        return smallRepeatsContainer(data, keys, count);
    names.resize(size_t(count));
    // A key of n bytes has at most n code units: the buffer never moves while it fills.
    size_t escapedBytes = 0;
    for (int i = 0; i < count; ++i)
        escapedBytes += keys[i].escaped ? size_t(keys[i].size) : 0;
    units.clear();
    units.reserve(escapedBytes);
    for (int i = 0; i < count; ++i) {
        const Key& key = keys[i];
        Name& name = names[size_t(i)];
        if (key.escaped) {
            const size_t start = units.size();
            if (!appendEscapedName(units, data + key.start, key.size))
                return false;
            name = nameOf(units.data() + start, int(units.size() - start));
        } else {
            name = nameOf(reinterpret_cast<const unsigned char*>(data + key.start), key.size);
        }
        name.container = key.container;
    }
    std::sort(names.begin(), names.end(),
        [](const Name& a, const Name& b) { return compareNames(a, b) < 0; });
    const Name* kept = &names.back();
    for (auto it = names.rbegin() + 1; it != names.rend(); ++it) {
        if (compareNames(*kept, *it) != 0) {
            kept = &*it;
        } else if (kept->container || it->container) {
            return true;
        }
    }
    return false;
}

// What the scan found: the text as Qt reads it, or where it stops.
struct Verdict
{
    enum What { Readable, RepeatsContainer, TooDeep } what = Readable;
    int offset = 0;
};

Verdict scan(const QByteArray& text)
{
    std::vector<Level> levels;
    std::vector<Key> keys;
    std::vector<Name> names;
    std::vector<char16_t> units;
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
                return {};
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
            if (int(levels.size()) >= NestingLimit)
                return {Verdict::TooDeep, i + 1};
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
                return {};
            const Level closed = levels.back();
            levels.pop_back();
            const int count = int(keys.size()) - closed.firstKey;
            if (closed.object && closed.containers > 0 && count > 1
                && repeatsContainer(
                    data, keys.data() + closed.firstKey, count, closed.escapes, names, units))
                return {Verdict::RepeatsContainer, 0};
            keys.resize(size_t(closed.firstKey));
        } else if (c == ',') {
            if (level && level->object) {
                level->expectKey = true;
                level->valueNext = false;
            }
        }
    }
    return {};
}

} // namespace

namespace JsonText {

bool repeatsContainerName(const QByteArray& text)
{
    return scan(text).what == Verdict::RepeatsContainer;
}

QJsonDocument read(const QByteArray& text, QJsonParseError* error)
{
    const Verdict verdict = scan(text);
    if (verdict.what == Verdict::Readable)
        return QJsonDocument::fromJson(text, error);
    if (error) {
        error->error = verdict.what == Verdict::TooDeep ? QJsonParseError::DeepNesting
                                                        : QJsonParseError::IllegalValue;
        error->offset = verdict.offset;
    }
    return QJsonDocument();
}

} // namespace JsonText
