#include "app/jsontext.h"

#include <QJsonParseError>

#include <algorithm>
#include <array>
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

// A key as Qt holds it while it sorts, made into byte strings that memcmp orders as Qt's
// comparison does: the name itself (UTF-8 bytes, or UTF-16 code units high byte first) for a
// key of the same kind, its characters in UTF-8 (a lone surrogate as U+FFFD) against a key of
// the other kind; for an unescaped key both are its bytes in the text.
struct Spelling
{
    size_t same = 0;
    int sameSize = 0;
    size_t characters = 0;
    int characterSize = 0;
    bool inText = false;
};

// What the sort moves: the first eight bytes of each byte string of the key (most comparisons
// need no more) and the key's place.
struct Name
{
    uint64_t sameKind = 0;
    uint64_t characters = 0;
    int key = 0;
    bool utf16 = false;
    bool container = false;
};

// The value of each hexadecimal digit, -1 for other bytes.
constexpr std::array<signed char, 256> hexDigits()
{
    std::array<signed char, 256> digits {};
    for (int c = 0; c < 256; ++c)
        digits[size_t(c)] = -1;
    for (int c = 0; c < 10; ++c)
        digits[size_t('0' + c)] = static_cast<signed char>(c);
    for (int c = 0; c < 6; ++c) {
        digits[size_t('a' + c)] = static_cast<signed char>(10 + c);
        digits[size_t('A' + c)] = static_cast<signed char>(10 + c);
    }
    return digits;
}
constexpr std::array<signed char, 256> HexDigits = hexDigits();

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

// Writes the character as UTF-8, at most four bytes; where the writing ends.
unsigned char* putUtf8(unsigned char* out, char32_t c)
{
    if (c < 0x80) {
        *out++ = static_cast<unsigned char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<unsigned char>(0xc0 | (c >> 6));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        *out++ = static_cast<unsigned char>(0xe0 | (c >> 12));
        *out++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3f));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3f));
    } else {
        *out++ = static_cast<unsigned char>(0xf0 | (c >> 18));
        *out++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3f));
        *out++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3f));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3f));
    }
    return out;
}

// Writes the two byte strings of a key with escapes as its UTF-16 code units come: the units
// high byte first (two bytes a unit), and the characters in UTF-8, a lone surrogate as U+FFFD
// (at most three bytes a unit).
class SpellingWriter
{
public:
    SpellingWriter(unsigned char* units, unsigned char* characters)
        : m_units(units)
        , m_characters(characters)
    {
    }

    void unit(char32_t unit)
    {
        *m_units++ = static_cast<unsigned char>(unit >> 8);
        *m_units++ = static_cast<unsigned char>(unit & 0xff);
        const bool low = unit >= 0xdc00 && unit < 0xe000;
        if (m_high && low) {
            m_characters
                = putUtf8(m_characters, 0x10000 + ((m_high - 0xd800) << 10) + (unit - 0xdc00));
            m_high = 0;
            return;
        }
        endHigh();
        if (unit >= 0xd800 && unit < 0xdc00)
            m_high = unit;
        else
            m_characters = putUtf8(m_characters, low ? 0xfffd : unit);
    }
    // Where the characters end.
    unsigned char* finish()
    {
        endHigh();
        return m_characters;
    }

private:
    void endHigh()
    {
        if (m_high)
            m_characters = putUtf8(m_characters, 0xfffd);
        m_high = 0;
    }

    unsigned char* m_units;
    unsigned char* m_characters;
    char32_t m_high = 0;
};

// Decodes the escapes of a key as Qt does into out, which has room for as many UTF-16 code
// units as the key has bytes (no key gives more). The number of units, or -1 for an escape
// Qt can't decode: it refuses the whole text then.
int decodeEscapedName(char16_t* out, const char* raw, int size)
{
    const auto* s = reinterpret_cast<const unsigned char*>(raw);
    int count = 0;
    const auto unit = [&](char32_t u) {
        if (count < size)
            out[count++] = char16_t(u);
    };
    for (int i = 0; i < size;) {
        if (s[i] != '\\') {
            const char32_t c = nextCharacter(s, size, i);
            if (c >= 0x10000) {
                unit(0xd800 + ((c - 0x10000) >> 10));
                unit(0xdc00 + ((c - 0x10000) & 0x3ff));
            } else {
                unit(c);
            }
            continue;
        }
        if (i + 1 >= size)
            return -1;
        const unsigned char what = s[i + 1];
        i += 2;
        switch (what) {
        case 'b':
            unit(0x8);
            break;
        case 'f':
            unit(0xc);
            break;
        case 'n':
            unit(0xa);
            break;
        case 'r':
            unit(0xd);
            break;
        case 't':
            unit(0x9);
            break;
        case 'u': {
            if (i + 4 > size)
                return -1;
            char32_t value = 0;
            for (int k = 0; k < 4; ++k) {
                const int digit = HexDigits[s[i + k]];
                if (digit < 0)
                    return -1;
                value = (value << 4) | char32_t(digit);
            }
            i += 4;
            unit(value);
            break;
        }
        default:
            if (what < 0x80) {
                unit(what);
            } else {
                // Qt takes the byte as a negative character and stores it as the two halves
                // of a surrogate pair made from it: U+D7BF and a lone low surrogate.
                unit(0xd7bf);
                unit(0xdf00 | what);
            }
            break;
        }
    }
    return count;
}

// The first eight bytes, high first, zeros after the end: where two of these differ, they
// order the byte strings as memcmp does (a zero after the end stands where the other string
// goes on, and the shorter string sorts first).
uint64_t firstBytes(const unsigned char* s, int size)
{
    uint64_t first = 0;
    for (int k = 0; k < 8; ++k)
        first = (first << 8) | (k < size ? s[k] : 0);
    return first;
}

int compareBytes(const unsigned char* a, int aSize, const unsigned char* b, int bSize)
{
    const int r = std::memcmp(a, b, size_t(std::min(aSize, bSize)));
    return r != 0 ? r : aSize - bSize;
}

// The names of one object at a time, with buffers kept from object to object.
class ObjectNames
{
public:
    explicit ObjectNames(const char* text)
        : m_text(reinterpret_cast<const unsigned char*>(text))
    {
    }

    // Whether Qt's parser merges an object or array value of the object with another of the
    // same name.
    bool repeatsContainer(const Key* keys, int count, bool escapes)
    {
        if (count <= SmallObject && !escapes)
            return smallRepeatsContainer(reinterpret_cast<const char*>(m_text), keys, count);
        if (!spell(keys, count))
            return false;
        m_names.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            const Spelling& spelling = m_spellings[size_t(i)];
            Name& name = m_names[size_t(i)];
            name.sameKind = firstBytes(bytes(spelling, spelling.same), spelling.sameSize);
            name.characters = spelling.inText
                ? name.sameKind
                : firstBytes(bytes(spelling, spelling.characters), spelling.characterSize);
            name.key = i;
            name.utf16 = keys[i].escaped;
            name.container = keys[i].container;
        }
        std::sort(m_names.begin(), m_names.end(),
            [this](const Name& a, const Name& b) { return compare(a, b) < 0; });
        const Name* kept = &m_names.back();
        for (auto it = m_names.rbegin() + 1; it != m_names.rend(); ++it) {
            if (compare(*kept, *it) != 0)
                kept = &*it;
            else if (kept->container || it->container)
                return true;
        }
        return false;
    }

private:
    // The spellings of the keys; false for an escape Qt can't decode (it refuses the text).
    bool spell(const Key* keys, int count)
    {
        m_spellings.resize(size_t(count));
        m_bytes.clear();
        for (int i = 0; i < count; ++i) {
            const Key& key = keys[i];
            Spelling& spelling = m_spellings[size_t(i)];
            if (!key.escaped) {
                spelling
                    = Spelling {size_t(key.start), key.size, size_t(key.start), key.size, true};
                continue;
            }
            m_units.resize(std::max(m_units.size(), size_t(key.size)));
            const int units = decodeEscapedName(
                m_units.data(), reinterpret_cast<const char*>(m_text) + key.start, key.size);
            if (units < 0)
                return false;
            const size_t start = m_bytes.size();
            m_bytes.resize(start + 5 * size_t(units));
            unsigned char* unitBytes = m_bytes.data() + start;
            unsigned char* characters = unitBytes + 2 * size_t(units);
            SpellingWriter writer(unitBytes, characters);
            for (int j = 0; j < units; ++j)
                writer.unit(m_units[size_t(j)]);
            const unsigned char* charactersEnd = writer.finish();
            spelling = Spelling {start, 2 * units, start + 2 * size_t(units),
                int(charactersEnd - characters), false};
            m_bytes.resize(size_t(charactersEnd - m_bytes.data()));
        }
        return true;
    }

    const unsigned char* bytes(const Spelling& spelling, size_t offset) const
    {
        return (spelling.inText ? m_text : m_bytes.data()) + offset;
    }

    // Qt's comparison of two keys: negative, zero or positive.
    int compare(const Name& a, const Name& b) const
    {
        const Spelling& x = m_spellings[size_t(a.key)];
        const Spelling& y = m_spellings[size_t(b.key)];
        if (a.utf16 == b.utf16) {
            if (a.sameKind != b.sameKind)
                return a.sameKind < b.sameKind ? -1 : 1;
            return compareBytes(bytes(x, x.same), x.sameSize, bytes(y, y.same), y.sameSize);
        }
        if (a.characters != b.characters)
            return a.characters < b.characters ? -1 : 1;
        return compareBytes(
            bytes(x, x.characters), x.characterSize, bytes(y, y.characters), y.characterSize);
    }

    const unsigned char* m_text;
    std::vector<Spelling> m_spellings;
    std::vector<Name> m_names;
    std::vector<unsigned char> m_bytes;
    std::vector<char16_t> m_units;
};

// What the scan found: the text as Qt reads it, or where it stops.
struct Verdict
{
    enum What { Readable, RepeatsContainer, TooDeep } what = Readable;
    int offset = 0;
};

// Where the string that begins at start ends: its closing quote, or size. A quote after an
// odd number of backslashes is part of the string.
int stringEnd(const char* data, int start, int size)
{
    for (int from = start; from < size;) {
        const auto* quote
            = static_cast<const char*>(std::memchr(data + from, '"', size_t(size - from)));
        if (!quote)
            return size;
        const int at = int(quote - data);
        int backslashes = 0;
        while (at - backslashes - 1 >= start && data[at - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return at;
        from = at + 1;
    }
    return size;
}

Verdict scan(const QByteArray& text)
{
    std::vector<Level> levels;
    std::vector<Key> keys;
    const char* data = text.constData();
    ObjectNames names(data);
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const char c = data[i];
        Level* level = levels.empty() ? nullptr : &levels.back();
        if (c == '"') {
            const int start = i + 1;
            const int end = stringEnd(data, start, size);
            if (end >= size)
                return {};
            const bool escaped = std::memchr(data + start, '\\', size_t(end - start)) != nullptr;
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
                && names.repeatsContainer(keys.data() + closed.firstKey, count, closed.escapes))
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
