#include "app/pdftext.h"

#include "app/filewrite.h"

#include <QFile>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>

namespace {

// The letters a presentation form shows: a ligature of the Alphabetic Presentation Forms
// block (ff, fi, fl, ffi, ffl, st and the like) or the initial, medial, final or isolated form
// of one Arabic letter. Empty for every other character. Arabic ligatures of several letters
// (lam-alef) keep their form: readers put the letters of a right-to-left word in reading order
// themselves, and would turn two letters of one glyph round.
QString presentedLetters(uint code)
{
    const bool alphabetic = code >= 0xFB00 && code <= 0xFB4F;
    const bool arabic = (code >= 0xFB50 && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFF);
    if (!alphabetic && !arabic)
        return QString();
    if (alphabetic && QChar::decompositionTag(code) != QChar::Compat)
        return QString();
    const QString letters = QString(QChar(code)).normalized(QString::NormalizationForm_KC);
    if (letters.size() == 1 && letters.at(0).unicode() == code)
        return QString();
    return arabic && letters.size() > 1 ? QString() : letters;
}

QString fromHex(const QByteArray& hex)
{
    QString text;
    for (int i = 0; i + 4 <= hex.size(); i += 4)
        text.append(QChar(ushort(hex.mid(i, 4).toUInt(nullptr, 16))));
    return text;
}

QByteArray toHex(const QString& text)
{
    QByteArray hex;
    for (const QChar c : text)
        hex.append(QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper());
    return hex;
}

// A destination of the map with each presentation form replaced by its letters.
QByteArray plainDestination(const QByteArray& hex, bool* changed)
{
    if (hex.size() % 4 != 0)
        return hex;
    const QString text = fromHex(hex);
    QString plain;
    bool replaced = false;
    for (const QChar c : text) {
        const QString letters = presentedLetters(c.unicode());
        replaced = replaced || !letters.isEmpty();
        plain.append(letters.isEmpty() ? QString(c) : letters);
    }
    if (!replaced)
        return hex;
    *changed = true;
    return toHex(plain);
}

// One line of a bfrange or bfchar section with its destinations in plain letters. A range
// whose destinations count up ("<0010> <0019> <0041>") and meet a presentation form is
// written out as a list of its destinations.
QByteArray plainLine(const QByteArray& line, bool range, bool* changed)
{
    static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]*)>"));
    QVector<QByteArray> hexes;
    QRegularExpressionMatchIterator it = token.globalMatch(QString::fromLatin1(line));
    while (it.hasNext())
        hexes.append(it.next().captured(1).toLatin1());
    const bool list = line.contains('[');
    if (range && !list && hexes.size() == 3 && hexes.at(2).size() == 4) {
        const uint low = hexes.at(0).toUInt(nullptr, 16);
        const uint high = hexes.at(1).toUInt(nullptr, 16);
        const uint first = hexes.at(2).toUInt(nullptr, 16);
        if (high < low || high - low > 0xFFFF)
            return line;
        bool meets = false;
        for (uint i = 0; i <= high - low && !meets; ++i)
            meets = first + i <= 0xFFFF && !presentedLetters(first + i).isEmpty();
        if (!meets)
            return line;
        QByteArray out = '<' + hexes.at(0) + "> <" + hexes.at(1) + "> [";
        for (uint i = 0; i <= high - low; ++i) {
            const QByteArray hex = QByteArray::number(first + i, 16).rightJustified(4, '0');
            out += '<' + plainDestination(hex.toUpper(), changed) + "> ";
        }
        *changed = true;
        return out + ']';
    }
    // Sources stay; every token after them is a destination.
    const int sources = range ? 2 : 1;
    if (hexes.size() <= sources)
        return line;
    QByteArray out;
    int from = 0;
    int index = 0;
    QRegularExpressionMatchIterator again = token.globalMatch(QString::fromLatin1(line));
    while (again.hasNext()) {
        const QRegularExpressionMatch match = again.next();
        out += line.mid(from, match.capturedStart(1) - from);
        const QByteArray hex = hexes.at(index);
        out += index < sources ? hex : plainDestination(hex, changed);
        from = match.capturedEnd(1);
        ++index;
    }
    return out + line.mid(from);
}

// The character map with its destinations in plain letters.
QByteArray plainCharacterMap(const QByteArray& map, bool* changed)
{
    const QList<QByteArray> lines = map.split('\n');
    QByteArray out;
    out.reserve(map.size() + 64);
    enum { None, Range, Char } section = None;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.endsWith("beginbfrange"))
            section = Range;
        else if (trimmed.endsWith("beginbfchar"))
            section = Char;
        else if (trimmed == "endbfrange" || trimmed == "endbfchar")
            section = None;
        const bool mapping = section != None && trimmed.startsWith('<');
        out += mapping ? plainLine(line, section == Range, changed) : line;
        if (i + 1 < lines.size())
            out += '\n';
    }
    return out;
}

struct Edit
{
    int begin;
    int end;
    QByteArray bytes;
};

// The offset of "xref" as the trailer gives it, or -1.
int crossReferenceAt(const QByteArray& pdf)
{
    const int start = pdf.lastIndexOf("startxref");
    if (start < 0)
        return -1;
    bool ok = false;
    const int at = pdf.mid(start + 9, 24).trimmed().split('\n').value(0).trimmed().toInt(&ok);
    return ok && at >= 0 && at < start && pdf.mid(at, 4) == "xref" ? at : -1;
}

} // namespace

namespace PdfText {

QByteArray withPlainLetters(const QByteArray& pdf)
{
    if (!pdf.startsWith("%PDF-") || !pdf.contains("/ToUnicode"))
        return pdf;
    const int xref = crossReferenceAt(pdf);
    if (xref < 0)
        return pdf;

    // The character maps, each an object "<< /Length n >>", "stream", its bytes, "endstream".
    QVector<int> objects;
    const QByteArray reference("/ToUnicode ");
    for (int at = pdf.indexOf(reference); at >= 0; at = pdf.indexOf(reference, at + 1)) {
        const int end = pdf.indexOf(" 0 R", at);
        bool ok = false;
        const int object
            = end < 0 ? -1 : pdf.mid(at + reference.size(), end - at - reference.size()).toInt(&ok);
        if (!ok || object <= 0)
            return pdf;
        if (!objects.contains(object))
            objects.append(object);
    }
    QVector<Edit> edits;
    for (const int object : qAsConst(objects)) {
        const QByteArray opening = '\n' + QByteArray::number(object) + " 0 obj\n";
        const int at = pdf.indexOf(opening);
        if (at < 0 || at > xref)
            return pdf;
        const int dictionary = at + opening.size();
        const QByteArray lengthKey("<< /Length ");
        const QByteArray stream(" >>\nstream\n");
        const int close = pdf.indexOf(stream, dictionary);
        if (pdf.mid(dictionary, lengthKey.size()) != lengthKey || close < 0
            || close - dictionary > 32)
            return pdf;
        bool ok = false;
        const int length
            = pdf.mid(dictionary + lengthKey.size(), close - dictionary - lengthKey.size())
                  .toInt(&ok);
        const int data = close + stream.size();
        if (!ok || length < 0 || data + length > xref
            || pdf.mid(data + length, 10) != "\nendstream")
            return pdf;
        bool changed = false;
        const QByteArray map = plainCharacterMap(pdf.mid(data, length), &changed);
        if (!changed)
            continue;
        edits.append(
            {dictionary, data + length, lengthKey + QByteArray::number(map.size()) + stream + map});
    }
    if (edits.isEmpty())
        return pdf;
    std::sort(
        edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });

    // Where a byte of the old file lands in the new one.
    const auto moved = [&edits](int offset) {
        int shift = 0;
        for (const Edit& edit : qAsConst(edits)) {
            if (edit.begin >= offset)
                break;
            shift += edit.bytes.size() - (edit.end - edit.begin);
        }
        return offset + shift;
    };
    QByteArray out;
    out.reserve(pdf.size() + 1024);
    int from = 0;
    for (const Edit& edit : qAsConst(edits)) {
        if (edit.begin < from)
            return pdf;
        out += pdf.mid(from, edit.begin - from);
        out += edit.bytes;
        from = edit.end;
    }
    out += pdf.mid(from, xref - from);

    // The cross-reference table: "xref", "0 n", then n entries of 20 bytes.
    const int line = pdf.indexOf('\n', xref + 5);
    if (line < 0)
        return pdf;
    const QList<QByteArray> range = pdf.mid(xref + 5, line - xref - 5).trimmed().split(' ');
    bool ok = range.size() == 2;
    const int count = ok ? range.at(1).toInt(&ok) : 0;
    const int entries = line + 1;
    if (!ok || count <= 0 || entries + count * 20 > pdf.size())
        return pdf;
    out += pdf.mid(xref, entries - xref);
    for (int i = 0; i < count; ++i) {
        QByteArray entry = pdf.mid(entries + i * 20, 20);
        if (entry.size() != 20 || entry.at(10) != ' ')
            return pdf;
        if (entry.at(17) == 'n') {
            const int offset = entry.left(10).toInt(&ok);
            if (!ok)
                return pdf;
            entry.replace(0, 10, QByteArray::number(moved(offset)).rightJustified(10, '0'));
        }
        out += entry;
    }
    const int trailer = entries + count * 20;
    const int start = pdf.lastIndexOf("startxref");
    if (start < trailer)
        return pdf;
    out += pdf.mid(trailer, start - trailer);
    out += "startxref\n" + QByteArray::number(moved(xref)) + " \n%%EOF\n";
    return out;
}

bool restoreFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray pdf = file.readAll();
    file.close();
    const QByteArray plain = withPlainLetters(pdf);
    if (plain == pdf)
        return true;
    return FileWrite::write(path, plain, error);
}

} // namespace PdfText
