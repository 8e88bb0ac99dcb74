#include "document/documentpicture.h"

#include "app/picturelimit.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

namespace {
const char* const Format = "png";

void tell(QString* why, const QString& text)
{
    if (why)
        *why = text;
}
} // namespace

namespace DocumentPicture {

QImage read(QIODevice* device, QString* why)
{
    tell(why, QString());
    QImageReader reader(device, Format);
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead()) {
        tell(why, QCoreApplication::translate("DocumentPicture", "The picture is no PNG picture."));
        return QImage();
    }
    const QSize size = reader.size();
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
    QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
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
                .arg(fileName, file.errorString()));
        return QImage();
    }
    return read(&file, why);
}

} // namespace DocumentPicture
