#pragma once

#include <QString>
#include <QtGlobal>

// Shared free functions of the application core. They keep no state and may run on any
// thread. Folder texts always end with "/".

// The folder of the executable.
QString getExeFilePath();
// The per-user data folder (application-data location of the organisation and the
// executable's name). Not created here.
QString getDataStorageDir();
// The settings file "config.ini" in the data folder.
QString getSettingsFileName();
// Creates the folder and its missing parents.
void makeDirectory(const QString& path);
// The data folder's subfolder of that name, created when missing.
QString checkLocalDirectory(const QString& name);
// A size in bytes as a text with its unit ("10,240 Bytes", "10.00 KB", "1.50 MB", ...).
QString getFileSizeString(qint64 size);
// Short month name "Jan" .. "Dec" for 0..11, translated; empty for other indexes.
QString getMonthName(int month);
