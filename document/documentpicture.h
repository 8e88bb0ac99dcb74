#pragma once

#include <QImage>
#include <QString>

class QIODevice;

// Pictures stored in session documents and offline data: PNG, the only picture format the
// program writes, as Base64 text or as a file. The declared size is checked before anything
// is decoded, so a small file claiming a huge picture costs neither time nor memory.
namespace DocumentPicture {

// The picture, or a null one with why telling the cause (empty for an empty text).
QImage fromBase64(const QString& text, QString* why = nullptr);
QImage read(QIODevice* device, QString* why = nullptr);
QImage load(const QString& fileName, QString* why = nullptr);

} // namespace DocumentPicture
