#pragma once

#include <QString>

// A label as the user typed it, made safe for the upload text: the record splitter and line
// breaks go (a line break becomes a blank) and ";" becomes ",".
QString cleanLabelText(const QString& text);
