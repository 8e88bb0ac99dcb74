#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// What goes with a language of the program beside its own catalogue: the locale of its dates,
// numbers and month names, and Qt's catalogues of the standard dialogs and buttons. The
// program's codes are not all ISO codes ("cn", "jp", "se", "tw").
namespace LanguageLocale {

// The locale whose formats the language shows. The system's own locale when it is of the same
// language and writes Latin digits (so a user keeps the formats of the country), else the
// language's usual locale. Arabic writes Latin digits, like the program's charts and texts.
QLocale forLanguage(const QString& code, const QLocale& system = QLocale::system());

// Qt's catalogue files (full paths in the folder) for the language, in the order to install
// them: a later one is searched first. Files missing from the folder are left out; English
// and a language Qt does not translate have none.
QStringList qtCatalogues(const QString& code, const QString& folder);

// The folder of Qt's installed catalogues.
QString qtCatalogueFolder();

} // namespace LanguageLocale
