#include "app/jsontext.h"

#include <QJsonParseError>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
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
// object or array; where a merge takes in an object or array value, the text is refused.
//
// Where the comparison orders the keys of an object consistently (all keys of one kind, or no
// lone surrogate and no UTF-16 key with a character from U+E000 to U+FFFF beside one with a
// character above U+FFFF), any sort puts equal keys side by side, so Qt merges exactly the keys
// that are equal: the check then looks for equal keys, comparing each key of an object or array
// value with the others when there are few of them, else grouping the keys by eight bytes at a
// time, which reads each key once at each depth in the order of the text. Elsewhere the check
// makes Qt's sort with Qt's comparison and Qt's walk.
//
// The scan also reads the text as Qt's parser does (its grammar, its numbers, its UTF-8 and
// its escapes) and stops where Qt would stop: a text Qt refuses is handed to Qt, which names
// the fault, and a broken text is never read past its fault.

// Qt's parser refuses an object or array nested deeper than this.
constexpr int NestingLimit = 1024;

// What a string holds, as far as the check of names needs to know.
enum StringFlag : unsigned {
    Escaped = 1, // a backslash
    RawHighBmp = 2, // a character from U+E000 to U+FFFF, as its UTF-8 bytes
    RawAboveBmp = 4, // a character above U+FFFF, as its UTF-8 bytes
};

// A key as it stands in the text, between its quotes.
struct Key
{
    int start = 0;
    int size = 0;
    unsigned flags = 0;
    bool container = false;
};

// Up to this many keys without escapes, comparing each key of an object or array value with
// the others costs less than sorting the names.
constexpr int SmallObject = 16;

// Up to this many keys of object or array values in an object of equal-means-merged keys, each
// is compared with every key of the object rather than grouping the keys.
constexpr int FewContainers = 8;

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

// A byte buffer that grows without filling what it adds: the spellings of long names are
// written once, never cleared first.
class ByteBuffer
{
public:
    size_t size() const { return m_size; }
    unsigned char* data() { return m_data.get(); }
    const unsigned char* data() const { return m_data.get(); }
    void clear() { m_size = 0; }
    // Room for more bytes at the end, which end() points to until they are added.
    void reserveMore(size_t more)
    {
        if (m_size + more <= m_capacity)
            return;
        const size_t capacity = std::max(m_size + more, 2 * m_capacity);
        std::unique_ptr<unsigned char[]> grown(new unsigned char[capacity]);
        if (m_size > 0)
            std::memcpy(grown.get(), m_data.get(), m_size);
        m_data = std::move(grown);
        m_capacity = capacity;
    }
    unsigned char* end() { return m_data.get() + m_size; }
    void setEnd(const unsigned char* end) { m_size = size_t(end - m_data.get()); }

private:
    std::unique_ptr<unsigned char[]> m_data;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

// What the UTF-16 code units of an escaped key hold, beyond its raw characters.
enum UnitFlag : unsigned {
    LoneSurrogate = 8,
    HighBmpUnit = 16, // a unit from U+E000 to U+FFFF
    PairUnits = 32, // a surrogate pair
};

int hexValue(const unsigned char* s)
{
    int value = 0;
    for (int k = 0; k < 4; ++k)
        value = (value << 4) | HexDigits[s[k]];
    return value;
}

// Writes the UTF-16 code units of a key with escapes (decoded as Qt does) in generalized UTF-8:
// a character in UTF-8, a lone surrogate as the three bytes of its value. Two keys have the
// same units exactly when they have the same bytes so written. out has room for three bytes
// for each byte of the key; the escapes are well-formed (the scan checked them). Where the
// writing ends; flags gains what the units hold.
unsigned char* spellUnits(const unsigned char* raw, int size, unsigned char* out, unsigned& flags)
{
    for (int i = 0; i < size;) {
        // The bytes up to the next backslash: a few one by one (escapes often come in runs),
        // the rest of a long stretch with memchr and memcpy.
        const int quick = std::min(size, i + 16);
        while (i < quick && raw[i] != '\\')
            *out++ = raw[i++];
        if (i == quick && i < size) {
            const auto* backslash
                = static_cast<const unsigned char*>(std::memchr(raw + i, '\\', size_t(size - i)));
            const int stop = backslash ? int(backslash - raw) : size;
            std::memcpy(out, raw + i, size_t(stop - i));
            out += stop - i;
            i = stop;
        }
        if (i >= size)
            break;
        const unsigned char what = raw[i + 1];
        i += 2;
        switch (what) {
        case 'b':
            *out++ = 0x8;
            break;
        case 'f':
            *out++ = 0xc;
            break;
        case 'n':
            *out++ = 0xa;
            break;
        case 'r':
            *out++ = 0xd;
            break;
        case 't':
            *out++ = 0x9;
            break;
        case 'u': {
            const auto unit = char32_t(hexValue(raw + i));
            i += 4;
            if (unit >= 0xd800 && unit < 0xdc00 && i + 6 <= size && raw[i] == '\\'
                && raw[i + 1] == 'u') {
                const auto low = char32_t(hexValue(raw + i + 2));
                if (low >= 0xdc00 && low < 0xe000) {
                    out = putUtf8(out, 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00));
                    flags |= PairUnits;
                    i += 6;
                    break;
                }
            }
            if (unit >= 0xd800 && unit < 0xe000)
                flags |= LoneSurrogate;
            else if (unit >= 0xe000)
                flags |= HighBmpUnit;
            out = putUtf8(out, unit);
            break;
        }
        default:
            if (what < 0x80) {
                *out++ = what;
            } else {
                // Qt takes the byte as a negative character and stores it as the two halves
                // of a surrogate pair made from it: U+D7BF and a lone low surrogate.
                out = putUtf8(out, 0xd7bf);
                out = putUtf8(out, 0xdf00 | what);
                flags |= LoneSurrogate;
            }
            break;
        }
    }
    return out;
}

// A key's bytes for the search of equal keys, and whether its value is an object or array.
struct Span
{
    const unsigned char* bytes = nullptr;
    int size = 0;
    bool container = false;
};

// Eight bytes of the span from depth on, high first, zeros after its end.
uint64_t chunkAt(const Span& span, int depth)
{
    if (depth + 8 <= span.size) {
        uint64_t chunk = 0;
        std::memcpy(&chunk, span.bytes + depth, 8);
        return __builtin_bswap64(chunk);
    }
    return firstBytes(span.bytes + depth, span.size - depth);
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
    // same name; flags are those of all its keys together.
    bool repeatsContainer(const Key* keys, int count, unsigned flags)
    {
        if (!(flags & Escaped)) {
            if (count <= SmallObject)
                return smallRepeatsContainer(reinterpret_cast<const char*>(m_text), keys, count);
            m_spans.resize(size_t(count));
            for (int i = 0; i < count; ++i)
                m_spans[size_t(i)] = Span {m_text + keys[i].start, keys[i].size, keys[i].container};
            return equalKeysTakeContainer();
        }
        if (spellEqualKeys(keys, count))
            return equalKeysTakeContainer();
        return sortedRepeatsContainer(keys, count);
    }

private:
    // The spans of the keys for the search of equal keys, escaped keys written by spellUnits;
    // false where Qt's comparison does not order these keys consistently.
    bool spellEqualKeys(const Key* keys, int count)
    {
        m_bytes.clear();
        m_spans.resize(size_t(count));
        unsigned escapedFlags = 0;
        bool unescaped = false;
        m_offsets.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            const Key& key = keys[i];
            if (!(key.flags & Escaped)) {
                unescaped = true;
                continue;
            }
            escapedFlags |= key.flags;
            m_bytes.reserveMore(3 * size_t(key.size));
            const size_t start = m_bytes.size();
            m_bytes.setEnd(spellUnits(m_text + key.start, key.size, m_bytes.end(), escapedFlags));
            m_offsets[size_t(i)] = {start, int(m_bytes.size() - start)};
        }
        const bool highBmp = escapedFlags & (RawHighBmp | HighBmpUnit);
        const bool aboveBmp = escapedFlags & (RawAboveBmp | PairUnits);
        if (unescaped && ((escapedFlags & LoneSurrogate) || (highBmp && aboveBmp)))
            return false;
        for (int i = 0; i < count; ++i) {
            const Key& key = keys[i];
            if (key.flags & Escaped) {
                const auto [start, size] = m_offsets[size_t(i)];
                m_spans[size_t(i)] = Span {m_bytes.data() + start, size, key.container};
            } else {
                m_spans[size_t(i)] = Span {m_text + key.start, key.size, key.container};
            }
        }
        return true;
    }

    // Whether a key of an object or array value equals another key of the spans.
    bool equalKeysTakeContainer()
    {
        const int count = int(m_spans.size());
        int containers = 0;
        for (const Span& span : m_spans)
            containers += span.container ? 1 : 0;
        if (containers <= FewContainers) {
            for (int i = 0; i < count; ++i) {
                const Span& a = m_spans[size_t(i)];
                if (!a.container)
                    continue;
                for (int j = 0; j < count; ++j) {
                    const Span& b = m_spans[size_t(j)];
                    if (j != i && a.size == b.size
                        && std::memcmp(a.bytes, b.bytes, size_t(a.size)) == 0)
                        return true;
                }
            }
            return false;
        }
        return groupsTakeContainer();
    }

    // A key in the search of equal keys: eight bytes of it at the depth of its group, then how
    // many bytes it has from there (nine for more than eight) and its place.
    struct Item
    {
        uint64_t chunk;
        uint64_t rest;
        bool operator<(const Item& other) const
        {
            return chunk != other.chunk ? chunk < other.chunk : rest < other.rest;
        }
        int left() const { return int(rest >> 32); }
        int key() const { return int(rest & 0xffffffffu); }
    };
    struct Group
    {
        int begin;
        int end;
        int depth;
    };

    // Groups the keys by their bytes eight at a time, depth by depth; a group of two or more
    // equal keys with one of an object or array value is a merge of it.
    bool groupsTakeContainer()
    {
        const int count = int(m_spans.size());
        m_order.resize(size_t(count));
        m_items.resize(size_t(count));
        for (int i = 0; i < count; ++i)
            m_order[size_t(i)] = i;
        m_groups.clear();
        m_groups.push_back(Group {0, count, 0});
        while (!m_groups.empty()) {
            const Group group = m_groups.back();
            m_groups.pop_back();
            const int depth = group.depth;
            if (group.end - group.begin == 2) {
                const Span& a = m_spans[size_t(m_order[size_t(group.begin)])];
                const Span& b = m_spans[size_t(m_order[size_t(group.begin) + 1])];
                if ((a.container || b.container) && a.size == b.size
                    && std::memcmp(a.bytes + depth, b.bytes + depth, size_t(a.size - depth)) == 0)
                    return true;
                continue;
            }
            bool alike = true;
            for (int k = group.begin; k < group.end; ++k) {
                const int key = m_order[size_t(k)];
                const Span& span = m_spans[size_t(key)];
                Item& item = m_items[size_t(k)];
                item.chunk = chunkAt(span, depth);
                item.rest = (uint64_t(std::min(span.size - depth, 9)) << 32) | uint32_t(key);
                alike = alike && item.chunk == m_items[size_t(group.begin)].chunk
                    && item.left() == m_items[size_t(group.begin)].left();
            }
            if (!alike)
                std::sort(m_items.begin() + group.begin, m_items.begin() + group.end);
            for (int k = group.begin; k < group.end;) {
                const Item& first = m_items[size_t(k)];
                int m = k + 1;
                bool container = m_spans[size_t(first.key())].container;
                while (m < group.end && m_items[size_t(m)].chunk == first.chunk
                    && m_items[size_t(m)].left() == first.left()) {
                    container = container || m_spans[size_t(m_items[size_t(m)].key())].container;
                    ++m;
                }
                if (m - k >= 2 && container) {
                    if (first.left() <= 8)
                        return true;
                    for (int x = k; x < m; ++x)
                        m_order[size_t(x)] = m_items[size_t(x)].key();
                    m_groups.push_back(Group {k, m, depth + 8});
                }
                k = m;
            }
        }
        return false;
    }

    // Qt's own sort with Qt's comparison, and Qt's walk from the end.
    bool sortedRepeatsContainer(const Key* keys, int count)
    {
        spell(keys, count);
        m_names.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            const Spelling& spelling = m_spellings[size_t(i)];
            Name& name = m_names[size_t(i)];
            name.sameKind = firstBytes(bytes(spelling, spelling.same), spelling.sameSize);
            name.characters = spelling.inText
                ? name.sameKind
                : firstBytes(bytes(spelling, spelling.characters), spelling.characterSize);
            name.key = i;
            name.utf16 = keys[i].flags & Escaped;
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

    // The spellings of the keys; false for an escape Qt can't decode (it refuses the text).
    // The spellings of the keys, from the generalized UTF-8 of the escaped keys that
    // spellEqualKeys wrote.
    void spell(const Key* keys, int count)
    {
        m_spellings.resize(size_t(count));
        size_t room = 0;
        for (int i = 0; i < count; ++i)
            room += (keys[i].flags & Escaped) ? 2 * size_t(keys[i].size) : 0;
        m_bytes.reserveMore(room);
        for (int i = 0; i < count; ++i) {
            const Key& key = keys[i];
            Spelling& spelling = m_spellings[size_t(i)];
            if (!(key.flags & Escaped)) {
                spelling
                    = Spelling {size_t(key.start), key.size, size_t(key.start), key.size, true};
                continue;
            }
            // The units in generalized UTF-8 become the characters where each lone surrogate
            // is overwritten by U+FFFD (three bytes as well); the units themselves, as many as
            // the key has bytes at most, go to the end of the buffer.
            const auto [start, size] = m_offsets[size_t(i)];
            unsigned char* characters = m_bytes.data() + start;
            unsigned char* charactersEnd = characters + size;
            unsigned char* const unitsStart = m_bytes.end();
            unsigned char* units = unitsStart;
            for (unsigned char* c = characters; c < charactersEnd;) {
                char32_t unit = *c;
                if (unit < 0x80) {
                    ++c;
                } else if (unit < 0xe0) {
                    unit = ((unit & 0x1f) << 6) | (c[1] & 0x3f);
                    c += 2;
                } else if (unit < 0xf0) {
                    unit = ((unit & 0x0f) << 12) | ((c[1] & 0x3f) << 6) | (c[2] & 0x3f);
                    if (unit >= 0xd800 && unit < 0xe000)
                        putUtf8(c, 0xfffd);
                    c += 3;
                } else {
                    const char32_t character = ((unit & 0x07) << 18) | ((c[1] & 0x3f) << 12)
                        | ((c[2] & 0x3f) << 6) | (c[3] & 0x3f);
                    const char32_t high = 0xd800 + ((character - 0x10000) >> 10);
                    *units++ = static_cast<unsigned char>(high >> 8);
                    *units++ = static_cast<unsigned char>(high & 0xff);
                    unit = 0xdc00 + ((character - 0x10000) & 0x3ff);
                    c += 4;
                }
                *units++ = static_cast<unsigned char>(unit >> 8);
                *units++ = static_cast<unsigned char>(unit & 0xff);
            }
            spelling = Spelling {
                size_t(unitsStart - m_bytes.data()), int(units - unitsStart), start, size, false};
            m_bytes.setEnd(units);
        }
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
    std::vector<Span> m_spans;
    std::vector<std::pair<size_t, int>> m_offsets;
    std::vector<int> m_order;
    std::vector<Item> m_items;
    std::vector<Group> m_groups;
    std::vector<Spelling> m_spellings;
    std::vector<Name> m_names;
    ByteBuffer m_bytes;
};

// What the scan found.
struct Verdict
{
    // Whether the text is JSON as Qt reads it; where not, the scan stopped at the fault.
    bool readable = false;
    // Where the first object that repeats the name of an object or array value ends, or -1.
    int repeatEnd = -1;
    // From there on, the objects (from brace to brace) that may repeat such a name: blanked
    // out, they leave a text that Qt reads to the same fault without merging any name.
    std::vector<std::pair<int, int>> blanks;
};

// The bytes Qt's parser skips between tokens.
constexpr std::array<bool, 256> spaceBytes()
{
    std::array<bool, 256> space {};
    space[' '] = space['\t'] = space['\n'] = space['\r'] = true;
    return space;
}
constexpr std::array<bool, 256> SpaceBytes = spaceBytes();

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// Eight bytes at a time: the lowest set high bit of the mask marks the first byte of the word
// that is a quote, a backslash or above 127.
uint64_t stringStops(uint64_t word)
{
    constexpr uint64_t Ones = 0x0101010101010101ULL;
    constexpr uint64_t Highs = 0x8080808080808080ULL;
    const auto zeroBytes = [](uint64_t v) { return (v - Ones) & ~v & Highs; };
    return (zeroBytes(word ^ (Ones * '"')) | zeroBytes(word ^ (Ones * '\\')) | word) & Highs;
}

// The length of the well-formed UTF-8 character at s (of which size bytes are left), 0 for no
// such character; flags gains where it stands among the characters.
int utf8Length(const unsigned char* s, int size, unsigned& flags)
{
    const unsigned char lead = s[0];
    const auto follows = [&](int k, unsigned char low, unsigned char high) {
        return k < size && s[k] >= low && s[k] <= high;
    };
    if (lead < 0xc2)
        return 0;
    if (lead < 0xe0)
        return follows(1, 0x80, 0xbf) ? 2 : 0;
    if (lead < 0xf0) {
        const unsigned char low = lead == 0xe0 ? 0xa0 : 0x80;
        const unsigned char high = lead == 0xed ? 0x9f : 0xbf;
        if (!follows(1, low, high) || !follows(2, 0x80, 0xbf))
            return 0;
        if (lead >= 0xee)
            flags |= RawHighBmp;
        return 3;
    }
    if (lead < 0xf5) {
        const unsigned char low = lead == 0xf0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xf4 ? 0x8f : 0xbf;
        if (!follows(1, low, high) || !follows(2, 0x80, 0xbf) || !follows(3, 0x80, 0xbf))
            return 0;
        flags |= RawAboveBmp;
        return 4;
    }
    return 0;
}

// Reads the text as Qt's parser does, token by token, checking the names of each object as it
// closes.
class Scanner
{
public:
    explicit Scanner(const QByteArray& text)
        : m_s(reinterpret_cast<const unsigned char*>(text.constData()))
        , m_size(text.size())
        , m_names(text.constData())
    {
    }

    Verdict run()
    {
        enum Expect { Top, ValueOrClose, Value, KeyOrClose, Key, Colon, CommaOrClose, End };
        int i = 0;
        if (m_size >= 3 && m_s[0] == 0xef && m_s[1] == 0xbb && m_s[2] == 0xbf)
            i = 3;
        Expect expect = Top;
        for (;;) {
            while (i < m_size && SpaceBytes[m_s[i]])
                ++i;
            if (i >= m_size) {
                m_verdict.readable = expect == End;
                break;
            }
            const unsigned char c = m_s[i];
            if (expect == End)
                break;
            if (expect == Colon) {
                if (c != ':')
                    break;
                ++i;
                expect = Value;
                continue;
            }
            if (expect == CommaOrClose) {
                const bool object = m_levels.back().object;
                if (c == ',') {
                    ++i;
                    expect = object ? Key : Value;
                    continue;
                }
                if (c != (object ? '}' : ']'))
                    break;
                close(i++);
                expect = m_levels.empty() ? End : CommaOrClose;
                continue;
            }
            if (expect == Key || expect == KeyOrClose) {
                if (c == '}' && expect == KeyOrClose) {
                    close(i++);
                    expect = m_levels.empty() ? End : CommaOrClose;
                    continue;
                }
                unsigned flags = 0;
                const int start = i + 1;
                if (c != '"' || !string(i, flags))
                    break;
                m_keys.push_back(::Key {start, i - 1 - start, flags, false});
                m_levels.back().flags |= flags;
                expect = Colon;
                continue;
            }
            if (c == ']' && expect == ValueOrClose) {
                close(i++);
                expect = m_levels.empty() ? End : CommaOrClose;
                continue;
            }
            if (c == '{' || c == '[') {
                if (int(m_levels.size()) >= NestingLimit)
                    break;
                if (!m_levels.empty() && m_levels.back().object) {
                    m_keys.back().container = true;
                    ++m_levels.back().containers;
                }
                m_levels.push_back(Level {c == '{', int(m_keys.size()), 0, 0, i});
                ++i;
                expect = c == '{' ? KeyOrClose : ValueOrClose;
                continue;
            }
            if (expect == Top || !value(i))
                break;
            expect = CommaOrClose;
        }
        return std::move(m_verdict);
    }

private:
    // An object or array the scan is inside; for an object where its keys begin on the key
    // stack, how many of them have an object or array value and the flags of all of them.
    struct Level
    {
        bool object = false;
        int firstKey = 0;
        int containers = 0;
        unsigned flags = 0;
        int start = 0;
    };

    void close(int at)
    {
        const Level closed = m_levels.back();
        m_levels.pop_back();
        const int count = int(m_keys.size()) - closed.firstKey;
        if (closed.object && closed.containers > 0 && count > 1) {
            if (m_verdict.repeatEnd >= 0) {
                m_verdict.blanks.emplace_back(closed.start, at);
            } else if (m_names.repeatsContainer(
                           m_keys.data() + closed.firstKey, count, closed.flags)) {
                m_verdict.repeatEnd = at + 1;
                m_verdict.blanks.emplace_back(closed.start, at);
            }
        }
        m_keys.resize(size_t(closed.firstKey));
    }

    // The string whose opening quote is at i; moves i past its closing quote. False where Qt
    // refuses the text.
    bool string(int& i, unsigned& flags) const
    {
        int j = i + 1;
        for (;;) {
            if (j >= m_size)
                return false;
            // A quote, an escape or a character above 127 is taken at once (they often come in
            // runs); other bytes are passed eight at a time.
            if (m_s[j] != '"' && m_s[j] != '\\' && m_s[j] < 0x80) {
                ++j;
                uint64_t stops = 0;
                while (j + 8 <= m_size) {
                    uint64_t word = 0;
                    std::memcpy(&word, m_s + j, 8);
                    stops = stringStops(word);
                    if (stops)
                        break;
                    j += 8;
                }
                if (stops) {
                    j += __builtin_ctzll(stops) / 8;
                } else {
                    while (j < m_size && m_s[j] != '"' && m_s[j] != '\\' && m_s[j] < 0x80)
                        ++j;
                    if (j >= m_size)
                        return false;
                }
            }
            const unsigned char c = m_s[j];
            if (c == '"') {
                i = j + 1;
                return true;
            }
            if (c == '\\') {
                flags |= Escaped;
                if (j + 1 >= m_size)
                    return false;
                if (m_s[j + 1] != 'u') {
                    j += 2;
                    continue;
                }
                if (j + 6 > m_size)
                    return false;
                for (int k = 2; k < 6; ++k) {
                    if (HexDigits[m_s[j + k]] < 0)
                        return false;
                }
                j += 6;
                continue;
            }
            const int length = utf8Length(m_s + j, m_size - j, flags);
            if (length == 0)
                return false;
            j += length;
        }
    }

    // The string, number or literal at i; moves i past it. False where Qt refuses the text.
    bool value(int& i) const
    {
        const unsigned char c = m_s[i];
        if (c == '"') {
            unsigned flags = 0;
            return string(i, flags);
        }
        const auto literal = [&](const char* word, int length) {
            if (m_size - i < length || std::memcmp(m_s + i, word, size_t(length)) != 0)
                return false;
            i += length;
            return true;
        };
        if (c == 't')
            return literal("true", 4);
        if (c == 'f')
            return literal("false", 5);
        if (c == 'n')
            return literal("null", 4);
        return number(i);
    }

    // A number as Qt reads it: a minus, a zero or digits, a point and digits, an exponent, each
    // optional, which Qt then takes if QByteArray::toDouble reads it as a finite number.
    bool number(int& i) const
    {
        const int start = i;
        int j = i;
        if (j < m_size && m_s[j] == '-')
            ++j;
        const int integer = j;
        if (j < m_size && m_s[j] == '0') {
            ++j;
        } else {
            while (j < m_size && isDigit(m_s[j]))
                ++j;
        }
        int digits = j - integer;
        if (j < m_size && m_s[j] == '.') {
            const int fraction = ++j;
            while (j < m_size && isDigit(m_s[j]))
                ++j;
            digits += j - fraction;
        }
        // The exponent's value, up to a thousand; -1 for no exponent digits.
        int exponent = 0;
        if (j < m_size && (m_s[j] == 'e' || m_s[j] == 'E')) {
            ++j;
            if (j < m_size && (m_s[j] == '+' || m_s[j] == '-'))
                ++j;
            const int exponentDigits = j;
            while (j < m_size && isDigit(m_s[j])) {
                exponent = std::min(1000, 10 * exponent + (m_s[j] - '0'));
                ++j;
            }
            if (j == exponentDigits)
                exponent = -1;
        }
        if (j >= m_size)
            return false;
        // With a digit, at most 40 bytes and an exponent of at most 250 either way, the number
        // is zero or lies far within what a double holds; else Qt's reading decides.
        if (digits == 0 || exponent < 0 || exponent > 250 || j - start > 40) {
            bool ok = false;
            const double read
                = QByteArray::fromRawData(reinterpret_cast<const char*>(m_s + start), j - start)
                      .toDouble(&ok);
            if (!ok || !std::isfinite(read))
                return false;
        }
        i = j;
        return true;
    }

    const unsigned char* m_s;
    int m_size;
    ObjectNames m_names;
    std::vector<Level> m_levels;
    std::vector<::Key> m_keys;
    Verdict m_verdict;
};

// Whether the text begins (after a byte order mark and spaces) as a document does; Qt refuses
// any other text at its first token, and nothing in it needs checking.
bool opensDocument(const QByteArray& text)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text.constData());
    const int size = text.size();
    int i = size >= 3 && s[0] == 0xef && s[1] == 0xbb && s[2] == 0xbf ? 3 : 0;
    while (i < size && SpaceBytes[s[i]])
        ++i;
    return i < size && (s[i] == '{' || s[i] == '[');
}

} // namespace

namespace JsonText {

bool repeatsContainerName(const QByteArray& text)
{
    const Verdict verdict = Scanner(text).run();
    return verdict.readable && verdict.repeatEnd >= 0;
}

QJsonDocument read(const QByteArray& text, QJsonParseError* error)
{
    if (!opensDocument(text))
        return QJsonDocument::fromJson(text, error);
    const Verdict verdict = Scanner(text).run();
    if (verdict.repeatEnd < 0)
        return QJsonDocument::fromJson(text, error);
    if (!verdict.readable) {
        // Qt names the fault of the text with the repeating objects blanked out, which it
        // reads to the same fault without merging a name.
        QByteArray blanked = text;
        for (const auto& [open, close] : verdict.blanks)
            std::memset(blanked.data() + open + 1, ' ', size_t(close - open - 1));
        QJsonParseError qtError;
        const QJsonDocument ignored = QJsonDocument::fromJson(blanked, &qtError);
        Q_UNUSED(ignored)
        if (qtError.error != QJsonParseError::NoError) {
            if (error)
                *error = qtError;
            return QJsonDocument();
        }
    }
    if (error) {
        error->error = QJsonParseError::IllegalValue;
        error->offset = verdict.repeatEnd;
    }
    return QJsonDocument();
}

} // namespace JsonText
