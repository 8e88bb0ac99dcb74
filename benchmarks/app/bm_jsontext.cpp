#include "app/jsontext.h"

#include "benchsupport.h"

#include <QByteArray>
#include <QJsonDocument>

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_set>
#include <vector>

// Reading JSON from outside through JsonText::read against its baseline, Qt's own parse of the
// same text (QJsonDocument::fromJson) in the same run: "ratio" is the reader's time over Qt's,
// so what the check for repeated names costs on top is ratio - 1. Each shape is built with
// "names" names:
// - 0 "plain": one object whose names each hold an object (every name must be compared);
// - 1 "records": a list answer of records of a dozen fields each;
// - 2 "colliding": as "plain", all names sharing one value of the standard library's hash;
// - 3 "escaped": as "plain", every other name written with escapes, a few with lone surrogates;
// - 4 "deep": chains of objects nested 1,000 deep, each level one name;
// - 5 "too deep": ten brackets "[" a name, which both refuse at the depth of 1,025;
// - 6 "broken": as "plain" behind a byte that no JSON text begins with;
// - 7 "surrogates": long names, a third each led by "\ud800", by "\ue000" and by a raw U+FFFD,
//   the first holding an object and the others a number (Qt's order is not transitive here);
// - 8 "quotes": as "surrogates", names of runs of "\"";
// - 9 "replacements": as "surrogates", names of 67 raw U+FFFD and a "\\";
// - 10 "prefix": names sharing a prefix of 64 characters (half of them escaped), every other
//   name holding an object;
// - 11 "long name": one name of "names" bytes ending in an escape, beside a second name.
namespace {

enum Shape {
    Plain,
    Records,
    Colliding,
    Escaped,
    Deep,
    TooDeep,
    Broken,
    Surrogates,
    Quotes,
    Replacements,
    Prefix,
    LongName
};

// The value of the name of each place: an object, or a number.
enum class Values { Objects, FirstObject, EveryOtherObject };

QByteArray objectOfNames(
    int count, const std::function<QByteArray(int)>& name, Values values = Values::Objects)
{
    QByteArray text = "{";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        const bool object = values == Values::Objects || (values == Values::FirstObject && i == 0)
            || (values == Values::EveryOtherObject && i % 2 == 0);
        text += '"' + name(i) + (object ? "\":{}" : "\":1");
    }
    return text + '}';
}

QByteArray surrogateName(int i)
{
    static const char* const Leads[] = {R"(\ud800)", R"(\ue000)", "\xef\xbf\xbd"};
    return QByteArray(Leads[i % 3]).repeated(16) + "n" + QByteArray::number(i);
}

QByteArray quotesName(int i)
{
    return QByteArray(R"(\")").repeated(24) + QByteArray::number(i);
}

QByteArray replacementsName(int i)
{
    return QByteArray("\xef\xbf\xbd").repeated(67) + R"(\\)" + QByteArray::number(i);
}

QByteArray prefixName(int i)
{
    static const QByteArray Prefix
        = QByteArray("p").repeated(32) + QByteArray(R"(\u00e9)").repeated(32);
    static const QByteArray Plain
        = QByteArray("p").repeated(32) + QByteArray("\xc3\xa9").repeated(32);
    return (i % 2 == 0 ? Prefix : Plain) + QByteArray::number(i);
}

QByteArray records(int names)
{
    QByteArray text = R"({"jsonrpc":"2.0","id":7,"result":{"errorcode":0,"list":[)";
    for (int i = 0; i < names / 12; ++i) {
        if (i > 0)
            text += ',';
        const QByteArray n = QByteArray::number(i);
        text += R"({"id":)" + n + R"(,"fname":"Anna )" + n + R"(","lname":"O\u0027Neil","sex":1,)"
            + R"("birthday":"1980-01-01","created":"2026-12-25 10:00:00","type":1,)"
            + R"("comments":"after the run","chipid":"AB12","sent":true,"rating":0.5,)"
            + R"("tags":["a","b"]})";
    }
    return text + "]}}";
}

// Names of 32 printable bytes that share one value of std::hash (libstdc++'s 64-bit
// MurmurHash2 with its fixed seed), made the way a hostile sender makes them: each name is
// two segments of two 8-byte blocks, and every choice of a segment brings the hash's state to
// the same value, so c choices of each give c * c names.
class CollidingNames
{
public:
    explicit CollidingNames(int count)
    {
        int choices = 1;
        while (choices * choices < count)
            ++choices;
        uint64_t state = Seed ^ (NameSize * Mul);
        m_first = segments(state, choices);
        m_second = segments(state, choices);
        m_choices = choices;
    }

    QByteArray name(int i) const
    {
        return m_first[size_t(i / m_choices)] + m_second[size_t(i % m_choices)];
    }

private:
    static constexpr uint64_t Mul = 0xc6a4a7935bd1e995ULL;
    static constexpr uint64_t MulInverse = 0x5f7a0ea7e59b19bdULL;
    static constexpr uint64_t Seed = 0xc70f6907ULL;
    static constexpr uint64_t NameSize = 32;

    static uint64_t shiftMix(uint64_t v) { return v ^ (v >> 47); }
    static uint64_t mix(uint64_t block) { return shiftMix(block * Mul) * Mul; }
    static uint64_t unmix(uint64_t mixed) { return shiftMix(mixed * MulInverse) * MulInverse; }
    static uint64_t step(uint64_t state, uint64_t block) { return (state ^ mix(block)) * Mul; }

    static bool printable(uint64_t block)
    {
        for (int k = 0; k < 8; ++k) {
            const auto c = char((block >> (8 * k)) & 0xff);
            if (c < 0x20 || c > 0x7e || c == '"' || c == '\\')
                return false;
        }
        return true;
    }
    static uint64_t printableBlock(uint64_t n)
    {
        uint64_t block = 0;
        for (int k = 0; k < 8; ++k) {
            block |= uint64_t(0x23 + n % 57) << (8 * k);
            n /= 57;
        }
        return block;
    }
    static QByteArray bytesOf(uint64_t block)
    {
        QByteArray bytes(8, '\0');
        for (int k = 0; k < 8; ++k)
            bytes[k] = char((block >> (8 * k)) & 0xff);
        return bytes;
    }

    // Segments that each take the state to one next state, which becomes the state.
    static std::vector<QByteArray> segments(uint64_t& state, int count)
    {
        const uint64_t target = step(step(state, printableBlock(0)), printableBlock(1));
        std::vector<QByteArray> found;
        for (uint64_t n = 0; int(found.size()) < count; ++n) {
            const uint64_t first = printableBlock(n);
            const uint64_t second = unmix((target * MulInverse) ^ step(state, first));
            if (printable(second))
                found.push_back(bytesOf(first) + bytesOf(second));
        }
        state = target;
        return found;
    }

    std::vector<QByteArray> m_first;
    std::vector<QByteArray> m_second;
    int m_choices = 1;
};

QByteArray escapedName(int i)
{
    const QByteArray n = QByteArray::number(i);
    if (i % 2 == 1)
        return "n\xc3\xa9" + n;
    return (i % 10 == 0 ? R"(\ud800\u006e\u00e9)" : R"(\u006e\u00e9)") + n;
}

QByteArray deep(int names)
{
    constexpr int Depth = 1000;
    QByteArray text = "[";
    for (int done = 0; done < names; done += Depth) {
        if (done > 0)
            text += ',';
        for (int level = 0; level < Depth; ++level)
            text += "{\"k" + QByteArray::number(level % 10) + "\":";
        text += "1" + QByteArray(Depth, '}');
    }
    return text + ']';
}

// Whether the names do share one hash with this standard library.
bool sharesOneHash(const CollidingNames& colliding, int names)
{
    std::unordered_set<size_t> hashes;
    for (int i = 0; i < names; ++i) {
        const QByteArray name = colliding.name(i);
        hashes.insert(std::hash<std::string_view>()(std::string_view(name.constData(), 32)));
    }
    return hashes.size() == 1;
}

QByteArray textOf(Shape shape, int names)
{
    switch (shape) {
    case Plain:
        return objectOfNames(names, [](int i) { return "k" + QByteArray::number(i); });
    case Records:
        return records(names);
    case Colliding: {
        const CollidingNames colliding(names);
        if (!sharesOneHash(colliding, names))
            return QByteArray();
        return objectOfNames(names, [&](int i) { return colliding.name(i); });
    }
    case Escaped:
        return objectOfNames(names, escapedName);
    case Deep:
        return deep(names);
    case TooDeep:
        return QByteArray(10 * names, '[');
    case Broken:
        return "x" + textOf(Plain, names);
    case Surrogates:
        return objectOfNames(names, surrogateName, Values::FirstObject);
    case Quotes:
        return objectOfNames(names, quotesName, Values::FirstObject);
    case Replacements:
        return objectOfNames(names, replacementsName, Values::FirstObject);
    case Prefix:
        return objectOfNames(names, prefixName, Values::EveryOtherObject);
    case LongName:
        return "{\"" + QByteArray(names, 'a') + R"(\n":{},"b":1})";
    }
    return QByteArray();
}

void BM_JsonTextRead(benchmark::State& state)
{
    const auto shape = Shape(state.range(0));
    const int names = int(state.range(1));
    const QByteArray text = textOf(shape, names);
    if (text.isEmpty()) {
        state.SkipWithError("the names do not share one hash with this standard library");
        return;
    }
    const bool refused = shape == TooDeep || shape == Broken;
    BenchSupport::timeAgainstBaseline(
        state,
        [&] {
            const QJsonDocument document = JsonText::read(text);
            benchmark::DoNotOptimize(document);
            if (document.isNull() != refused)
                state.SkipWithError("the reader does not read the text as Qt does");
        },
        [&] {
            const QJsonDocument document = QJsonDocument::fromJson(text);
            benchmark::DoNotOptimize(document);
            if (document.isNull() != refused)
                state.SkipWithError("Qt does not read the text as expected");
        });
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["bytes"] = double(text.size());
}

} // namespace

BENCHMARK(BM_JsonTextRead)
    ->ArgNames({"shape", "names"})
    ->ArgsProduct({{Plain, Records, Colliding, Escaped, Deep, TooDeep, Broken, Surrogates, Quotes,
                       Replacements, Prefix},
        {1000, 100000, 1000000}})
    ->Args({LongName, 10 * 1000 * 1000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

GLIMORA_BENCHMARK_MAIN();
