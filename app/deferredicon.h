#pragma once

#include <QIcon>
#include <QString>

// An icon of a picture file that reads the file when it is first drawn or measured rather than
// when it is made. Qt's SVG icons read and check their file twice as they are made; windows make
// many icons that are never shown, or shown only later (the flags of a language list, the
// icons of message styles and session types). Until it is read, the icon is null exactly when
// the file does not exist.
QIcon deferredIcon(const QString& path);
