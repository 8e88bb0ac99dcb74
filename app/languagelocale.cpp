#include "app/languagelocale.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

struct LanguageNames
{
    const char* code;
    // The locale used when the system's is of another language.
    const char* locale;
    // Qt's names of the language's catalogues, the preferred one last.
    QStringList qtNames;
};

const LanguageNames& namesOf(const QString& code)
{
    // Portuguese is the European one; Qt's Brazilian catalogue fills what its older European
    // one lacks. Serbian is written in Cyrillic.
    static const LanguageNames table[] = {
        {"en", "en_US", {}},
        {"ar", "ar_LY", {QStringLiteral("ar")}},
        {"cn", "zh_CN", {QStringLiteral("zh_CN")}},
        {"cs", "cs_CZ", {QStringLiteral("cs")}},
        {"de", "de_DE", {QStringLiteral("de")}},
        {"el", "el_GR", {QStringLiteral("el")}},
        {"es", "es_ES", {QStringLiteral("es")}},
        {"fr", "fr_FR", {QStringLiteral("fr")}},
        {"hu", "hu_HU", {QStringLiteral("hu")}},
        {"it", "it_IT", {QStringLiteral("it")}},
        {"jp", "ja_JP", {QStringLiteral("ja")}},
        {"ko", "ko_KR", {QStringLiteral("ko")}},
        {"nl", "nl_NL", {QStringLiteral("nl")}},
        {"pt", "pt_PT", {QStringLiteral("pt_BR"), QStringLiteral("pt_PT")}},
        {"ro", "ro_RO", {QStringLiteral("ro")}},
        {"ru", "ru_RU", {QStringLiteral("ru")}},
        {"se", "sv_SE", {QStringLiteral("sv")}},
        {"sl", "sl_SI", {QStringLiteral("sl")}},
        {"sr", "sr_Cyrl_RS", {QStringLiteral("sr")}},
        {"tw", "zh_TW", {QStringLiteral("zh_TW")}},
    };
    for (const LanguageNames& names : table) {
        if (code == QLatin1String(names.code))
            return names;
    }
    return table[0];
}

} // namespace

namespace LanguageLocale {

QLocale forLanguage(const QString& code, const QLocale& system)
{
    const QLocale usual(QLatin1String(namesOf(code).locale));
    if (system.language() == usual.language() && system.script() == usual.script()
        && system.zeroDigit() == QLatin1Char('0'))
        return system;
    return usual;
}

QStringList qtCatalogues(const QString& code, const QString& folder)
{
    // The program's dialogs show texts of these modules: the standard dialogs and buttons,
    // and the error texts of serial ports and of the relay's web socket.
    static const char* const modules[] = {"qtbase", "qtserialport", "qtwebsockets"};
    const QDir dir(folder);
    QStringList files;
    for (const QString& name : namesOf(code).qtNames) {
        const QString base = dir.filePath(QStringLiteral("qtbase_%1.qm").arg(name));
        if (!QFileInfo::exists(base)) {
            // Some languages have only Qt's older catalogue of everything in one file.
            const QString whole = dir.filePath(QStringLiteral("qt_%1.qm").arg(name));
            if (QFileInfo::exists(whole))
                files.append(whole);
            continue;
        }
        for (const char* module : modules) {
            const QString file
                = dir.filePath(QStringLiteral("%1_%2.qm").arg(QLatin1String(module), name));
            if (QFileInfo::exists(file))
                files.append(file);
        }
    }
    return files;
}

QString qtCatalogueFolder()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

} // namespace LanguageLocale
