/*
 * Splits a document held in memory into start and end tags in one forward pass, giving up at the
 * first byte outside the accepted form. Each call of next() handles one tag: startElement() reads
 * the name and attributes and pushes the name on a stack, endElement() must match the top of that
 * stack and pops it. Attribute values are decoded from UTF-8 to UTF-16 and element names are
 * looked up in a hash table. After Unreadable the position may be inside a tag, so reading can't
 * go on from there.
 */
#include "document/gmdtextreader.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The characters XML allows in a document.
bool isXmlChar(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void put(ushort*& out, uint c)
{
    if (c < 0x10000) {
        *out++ = ushort(c);
    } else {
        *out++ = QChar::highSurrogate(c);
        *out++ = QChar::lowSurrogate(c);
    }
}

// One UTF-8 sequence from at (whose first byte is not ASCII), strictly: no overlong forms, no
// surrogates, nothing past U+10FFFF; 0 when the bytes are not such a sequence.
uint decodeUtf8(const uchar*& at, const uchar* end)
{
    const uint first = *at;
    int more;
    uint c;
    uint least;
    if (first >= 0xC2 && first <= 0xDF) {
        more = 1;
        c = first & 0x1F;
        least = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        more = 2;
        c = first & 0x0F;
        least = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        more = 3;
        c = first & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    // The sequence takes more + 1 bytes, all of which must lie before end.
    if (end - at <= more)
        return 0;
    for (int i = 1; i <= more; ++i) {
        const uint byte = at[i];
        if ((byte & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte & 0x3F);
    }
    // The bytes E2 82 AC give 0x20AC, which is at least 0x800 and passes; E0 80 80 gives 0, an
    // overlong form, and fails.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    at += more + 1;
    return c;
}

// A character reference after "&#" up to ";" (at points after the ";" on success); 0 when it
// is none or names no XML character.
uint decodeReference(const uchar*& at, const uchar* end)
{
    int base = 10;
    if (at < end && *at == 'x') {
        base = 16;
        ++at;
    }
    uint c = 0;
    int digits = 0;
    for (; at < end && *at != ';'; ++at, ++digits) {
        const uchar d = *at;
        uint value;
        if (d >= '0' && d <= '9')
            value = d - '0';
        else if (base == 16 && d >= 'a' && d <= 'f')
            value = d - 'a' + 10;
        else if (base == 16 && d >= 'A' && d <= 'F')
            value = d - 'A' + 10;
        else
            return 0;
        c = c * uint(base) + value;
        // Checked after each digit, so c can't overflow however long the digits run: the next step
        // is at most 0x10FFFF * 16 + 15.
        if (c > 0x10FFFF)
            return 0;
    }
    // Refuses "&#;" for want of digits and "&#0;" as no XML character, so a result of 0 always
    // means failure.
    if (at == end || digits == 0 || !isXmlChar(c))
        return 0;
    ++at;
    return c;
}

// FNV-1a: names are short.
quint32 nameHash(std::string_view bytes)
{
    quint32 hash = 2166136261u;
    for (const char c : bytes)
        hash = (hash ^ uchar(c)) * 16777619u;
    return hash;
}

// The five entities XML declares, after "&" up to ";".
uint decodeEntity(const uchar*& at, const uchar* end)
{
    static const struct
    {
        const char* name;
        int size;
        char c;
    } entities[] = {
        {"amp;", 4, '&'}, {"lt;", 3, '<'}, {"gt;", 3, '>'}, {"quot;", 5, '"'}, {"apos;", 5, '\''}};
    for (const auto& entity : entities) {
        // The size counts the ";" too, so "&amp" without it is no entity; the length is compared
        // first to keep memcmp within the value.
        if (end - at >= entity.size && std::memcmp(at, entity.name, size_t(entity.size)) == 0) {
            at += entity.size;
            return uint(uchar(entity.c));
        }
    }
    return 0;
}
} // namespace

GMDTextReader::GMDTextReader(const QByteArray& data)
    : m_at(data.constData())
    , m_end(data.constData() + data.size())
{
    m_open.reserve(32);
}

GMDTextReader::Token GMDTextReader::next()
{
    // An empty tag such as <a/> is handed out as two tokens: its StartElement came from the last
    // call, its EndElement comes now without reading a byte.
    if (m_closeEmpty) {
        m_closeEmpty = false;
        m_open.pop_back();
        m_rootClosed = m_open.empty();
        return EndElement;
    }
    skipSpace();
    // Input that ends before a root element was closed, empty input included, is no complete
    // document.
    if (m_at == m_end)
        return m_rootClosed ? EndOfDocument : Unreadable;
    // Only white space may follow the root. Two bytes are required because the one behind "<" is
    // read next.
    if (*m_at != '<' || m_rootClosed || m_end - m_at < 2)
        return Unreadable;
    ++m_at;
    if (*m_at == '/') {
        ++m_at;
        return endElement();
    }
    return startElement();
}

void GMDTextReader::skipSpace()
{
    while (m_at < m_end && isSpace(*m_at))
        ++m_at;
}

bool GMDTextReader::readName(Span& name)
{
    if (m_at == m_end || !isNameStart(*m_at))
        return false;
    name.begin = m_at;
    ++m_at;
    while (m_at < m_end && isNameChar(*m_at))
        ++m_at;
    name.size = int(m_at - name.begin);
    return true;
}

GMDTextReader::Token GMDTextReader::endElement()
{
    Span name;
    if (m_open.empty() || !readName(name))
        return Unreadable;
    // The names are compared as bytes of the document; the reference is used only before
    // pop_back() ends its life.
    const Span& open = m_open.back();
    if (name.size != open.size || std::memcmp(name.begin, open.begin, size_t(name.size)) != 0)
        return Unreadable;
    skipSpace();
    if (m_at == m_end || *m_at != '>')
        return Unreadable;
    ++m_at;
    m_open.pop_back();
    m_rootClosed = m_open.empty();
    return EndElement;
}

GMDTextReader::Token GMDTextReader::startElement()
{
    Span name;
    if (!readName(name))
        return Unreadable;
    // Only the flags are reset: m_value and m_version keep the text of an earlier element until an
    // attribute overwrites them.
    m_hasValue = false;
    m_hasVersion = false;
    Span attributes[8];
    int attributeCount = 0;
    for (;;) {
        const char* beforeSpace = m_at;
        skipSpace();
        if (m_at == m_end)
            return Unreadable;
        if (*m_at == '>' || *m_at == '/')
            break;
        // Attributes are set apart by white space.
        Span attribute;
        // An unmoved position means no white space came before the attribute, as in a="1"b="2".
        // The count is checked before the array is written, so a ninth attribute ends the reading.
        if (m_at == beforeSpace || !readName(attribute) || attributeCount == 8)
            return Unreadable;
        // XML allows an attribute name only once in a tag.
        for (int i = 0; i < attributeCount; ++i) {
            if (attributes[i].size == attribute.size
                && std::memcmp(attributes[i].begin, attribute.begin, size_t(attribute.size)) == 0)
                return Unreadable;
        }
        attributes[attributeCount++] = attribute;
        skipSpace();
        if (m_at == m_end || *m_at != '=')
            return Unreadable;
        ++m_at;
        skipSpace();
        if (m_at == m_end || (*m_at != '"' && *m_at != '\''))
            return Unreadable;
        const char quote = *m_at++;
        const QLatin1String attributeName(attribute.begin, attribute.size);
        // Other attributes are decoded too, into a text nobody reads, so that a fault in them is
        // still noticed.
        QString* target = &m_other;
        if (attributeName == QLatin1String("value")) {
            target = &m_value;
            m_hasValue = true;
        } else if (attributeName == QLatin1String("version")) {
            target = &m_version;
            m_hasVersion = true;
        }
        if (!readValue(quote, *target))
            return Unreadable;
    }
    if (*m_at == '/') {
        if (m_end - m_at < 2 || m_at[1] != '>')
            return Unreadable;
        m_at += 2;
        // The name is pushed below all the same; the next call of next() pops it.
        m_closeEmpty = true;
    } else {
        ++m_at;
    }
    m_open.push_back(name);
    // Points into m_names, whose elements may move when a later name is added.
    m_name = &internedName(name);
    return StartElement;
}

bool GMDTextReader::readValue(char quote, QString& text)
{
    const auto* at = reinterpret_cast<const uchar*>(m_at);
    const auto* end = reinterpret_cast<const uchar*>(m_end);
    // Searching before decoding is sound: no byte of a multi-byte UTF-8 sequence equals a quote,
    // and a quote of the same kind inside the value has to be written as a reference.
    const auto* close = static_cast<const uchar*>(std::memchr(at, quote, size_t(end - at)));
    if (!close)
        return false;
    // No text takes more UTF-16 units than it has bytes.
    text.resize(int(close - at));
    auto* out = reinterpret_cast<ushort*>(text.data());
    auto* const first = out;
    while (at < close) {
#ifdef __SSE2__
        // Long texts (pictures) are plain nearly throughout: sixteen characters at a time while
        // they are printable ASCII other than "&" and "<".
        const __m128i zero = _mm_setzero_si128();
        // With fewer than 16 bytes left, or a block holding anything special, the code below takes
        // a single character and the outer loop then tries a block again.
        while (close - at >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i special = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('&')),
                _mm_cmpeq_epi8(bytes, _mm_set1_epi8('<')));
            // Signed: the bytes from 0x80 on count as below 0x20.
            const __m128i printable = _mm_cmpgt_epi8(bytes, _mm_set1_epi8(0x1F));
            if (_mm_movemask_epi8(_mm_andnot_si128(special, printable)) != 0xFFFF)
                break;
            // Interleaving with zero bytes widens each character to a UTF-16 unit, 0x41 to 0x0041.
            // The 16 units fit, since the output never runs ahead of the input.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
            at += 16;
            out += 16;
        }
        // The blocks may have used up the value; without this test the closing quote would be
        // taken as text.
        if (at == close)
            break;
#endif
        const uchar c = *at;
        if (c >= 0x20 && c < 0x80 && c != '&' && c != '<') {
            *out++ = c;
            ++at;
            continue;
        }
        uint decoded = 0;
        if (c >= 0x80) {
            decoded = decodeUtf8(at, close);
            // A failed decoding gives 0, which is no XML character either, so one test covers
            // both; it also refuses U+FFFE and U+FFFF.
            if (!isXmlChar(decoded))
                return false;
        } else if (c == '&') {
            ++at;
            if (at < close && *at == '#') {
                ++at;
                // Bounded by the closing quote, so an unfinished reference can't run on into the
                // next attribute.
                decoded = decodeReference(at, close);
            } else {
                decoded = decodeEntity(at, close);
            }
            if (decoded == 0)
                return false;
        } else {
            // "<", or a raw control character, which XML would turn into a space.
            return false;
        }
        put(out, decoded);
    }
    // Cuts the text to what was written: a&lt;b has 6 bytes but gives 3 units.
    text.resize(int(out - first));
    // The position moves behind the closing quote only on success.
    m_at = reinterpret_cast<const char*>(close) + 1;
    return true;
}

const QString& GMDTextReader::internedName(const Span& name)
{
    const std::string_view bytes(name.begin, size_t(name.size));
    // Also true for the empty table, so the first name creates 256 slots; with 128 names held, the
    // next call doubles them to 512. The free half guarantees that every probe below ends.
    if (m_names.size() * 2 >= m_nameSlots.size()) {
        m_nameSlots.assign(std::max<size_t>(256, m_nameSlots.size() * 2), -1);
        const size_t mask = m_nameSlots.size() - 1;
        for (size_t i = 0; i < m_names.size(); ++i) {
            size_t slot = nameHash(m_names[i].bytes) & mask;
            // The names held are all different, so finding a free slot is enough and no comparison
            // is needed.
            while (m_nameSlots[slot] >= 0)
                slot = (slot + 1) & mask;
            m_nameSlots[slot] = int(i);
        }
    }
    const size_t mask = m_nameSlots.size() - 1;
    size_t slot = nameHash(bytes) & mask;
    // Ends at the known name or at the first free slot, which is where the new name then goes.
    for (; m_nameSlots[slot] >= 0; slot = (slot + 1) & mask) {
        const Name& known = m_names[size_t(m_nameSlots[slot])];
        if (known.bytes == bytes)
            return known.text;
    }
    m_nameSlots[slot] = int(m_names.size());
    // bytes still refers to the document's own memory, while text is a copy; Latin-1 fits because
    // readName() accepts only ASCII.
    m_names.push_back({bytes, QString::fromLatin1(name.begin, name.size)});
    return m_names.back().text;
}
