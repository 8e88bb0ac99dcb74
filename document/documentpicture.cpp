/*
 * Turns Base64 text, a file or an open device into a picture. fromBase64() and load() only prepare
 * a device and pass it to read(), so the format and size checks hold for each source. A failure
 * gives a null picture, and the cause goes to why when the caller supplied one.
 */
#include "document/documentpicture.h"

#include "app/picturelimit.h"
#include "app/utils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <iterator>

namespace {
const char* const Format = "png";

// Lets callers pass no why without a test at each place that reports.
void tell(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

// Base64 in its plain form - the alphabet only, in groups of four, "=" padding only at the
// end - decoded by table, as the general decoder would decode it; false for any other text,
// which is left to the general decoder.
bool decodePlainBase64(const QString& text, QByteArray& bytes)
{
    // Built on the first call and kept for later ones. Characters outside the alphabet stay at -1,
    // "=" among them, so padding in the middle of the text is refused.
    static const struct Table
    {
        signed char value[128];
        Table()
        {
            std::fill(std::begin(value), std::end(value), -1);
            const char* alphabet
                = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
            for (int i = 0; i < 64; ++i)
                value[int(alphabet[i])] = static_cast<signed char>(i);
        }
    } table;
    const int size = text.size();
    if (size % 4 != 0)
        return false;
    const ushort* c = text.utf16();
    int padding = 0;
    // "QUI=" has a padding of 1 and "QQ==" of 2.
    if (size > 0 && c[size - 1] == '=')
        padding = size > 1 && c[size - 2] == '=' ? 2 : 1;
    // Three bytes for each group of four, padding included; the surplus is cut off at the end.
    // "QQ==" gets 3 bytes here and keeps 1, the letter "A".
    bytes.resize(size / 4 * 3);
    char* out = bytes.data();
    // The range test comes first because a UTF-16 unit of 128 or more would index past the table.
    const auto digit = [&](int i) { return c[i] < 128 ? int(table.value[c[i]]) : -1; };
    for (int i = 0; i < size; i += 4) {
        const bool last = i + 4 == size;
        const int a = digit(i);
        const int b = digit(i + 1);
        // Padded places of the last group count as zero bits; elsewhere "=" goes through the table
        // and fails.
        const int d2 = last && padding == 2 ? 0 : digit(i + 2);
        const int d3 = last && padding >= 1 ? 0 : digit(i + 3);
        // -1 has its sign bit set, so the combined value is negative as soon as one digit is
        // invalid. The bytes written so far are then meaningless, and the caller overwrites them.
        if ((a | b | d2 | d3) < 0)
            return false;
        const uint group = uint(a) << 18 | uint(b) << 12 | uint(d2) << 6 | uint(d3);
        *out++ = char(group >> 16);
        *out++ = char(group >> 8);
        *out++ = char(group);
    }
    bytes.resize(bytes.size() - padding);
    return true;
}
} // namespace

namespace DocumentPicture {

QImage read(QIODevice* device, QString* why)
{
    // Cleared first, so a text left from an earlier call does not look like a failure of this one.
    tell(why, QString());
    QImageReader reader(device, Format);
    // Keeps the reader to PNG; otherwise it could pick another format from the content.
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead()) {
        tell(why, QCoreApplication::translate("DocumentPicture", "The picture is no PNG picture."));
        return QImage();
    }
    const QSize size = reader.size();
    // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass the
    // limit. An unknown size, which Qt reports as -1 x -1, is refused here too.
    if (size.width() <= 0 || size.height() <= 0
        || qint64(size.width()) * size.height() > MaxPicturePixels) {
        tell(why,
            QCoreApplication::translate("DocumentPicture",
                "The picture declares a size of %1 x %2 pixels, more than a camera "
                "picture can have.")
                .arg(size.width())
                .arg(size.height()));
        return QImage();
    }
    QImage picture;
    if (!reader.read(&picture)) {
        tell(why,
            QCoreApplication::translate("DocumentPicture", "The picture is damaged: %1")
                .arg(reader.errorString()));
        return QImage();
    }
    return picture;
}

QImage fromBase64(const QString& text, QString* why)
{
    tell(why, QString());
    if (text.isEmpty())
        return QImage();
    QByteArray bytes;
    // The general decoder skips characters outside the alphabet, so text broken by line ends still
    // decodes.
    if (!decodePlainBase64(text, bytes))
        bytes = QByteArray::fromBase64(text.toLatin1());
    // The buffer works on bytes without owning it, so bytes has to live until read() returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer, why);
}

QImage load(const QString& fileName, QString* why)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(why,
            QCoreApplication::translate("DocumentPicture", "Can't open %1: %2")
                .arg(shownPath(fileName), file.errorString()));
        return QImage();
    }
    return read(&file, why);
}

} // namespace DocumentPicture
