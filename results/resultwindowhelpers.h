#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

class QWidget;

// What the result windows share beyond their base: the account's switches they read, the
// information box of the views and the report of files that could not be written.
namespace ResultWindows {

// The account's switch ("view", option).
bool viewSwitch(const char* option);
// Objects mode: one-finger series are pictures of objects, captioned "Image" and measured by
// their statistics sectors.
bool objectsMode();

// The information a view asks to show (a chakra's, a dosha's): a title, an HTML text and an
// icon, in a modal box.
void showViewInformation(
    QWidget* parent, const QString& title, const QString& text, const QPixmap& icon);

// Tells the user which of the files could not be written; nothing for an empty list.
void reportUnwritten(QWidget* parent, const QString& title, const QStringList& paths);
// Tells the user that the CSV file just chosen could not be written.
void reportCSVUnwritten(QWidget* parent);

} // namespace ResultWindows
