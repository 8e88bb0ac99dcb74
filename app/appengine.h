#pragma once

#include "app/languagesource.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QTranslator;

// The application engine: the first object of the process and the last to go. It starts the
// process-wide services in a fixed order, owns the languages and their catalogues, parses the
// command line and measures the free disk space.
class AppEngine : public LanguageSource
{
    Q_OBJECT
    Q_PROPERTY(int currentLanguageIndex READ getCurrentLangIndex WRITE setCurrentLangIndex NOTIFY
            currentLangIndexChanged)
    Q_PROPERTY(QString currentLanguage READ getCurrentLanguage NOTIFY currentLangIndexChanged)
    Q_PROPERTY(
        QString currentLanguageLocale READ getCurrentLanguageLocale NOTIFY currentLangIndexChanged)
    Q_PROPERTY(bool rtl READ getRTL NOTIFY currentLangIndexChanged)
    Q_PROPERTY(QVariant languages READ getLanguages CONSTANT)
    Q_PROPERTY(bool isDebug READ getIsDebug CONSTANT)
    Q_PROPERTY(bool isDesktop READ getIsDesktop CONSTANT)
    Q_PROPERTY(bool isTablet READ getIsTablet CONSTANT)
    Q_PROPERTY(bool isNoFreeDiskSpace READ getNoFreeDiskSpace CONSTANT)
    Q_PROPERTY(qint64 freeDiskSpace READ getFreeDiskSpace CONSTANT)
    Q_PROPERTY(qint64 totalDiskSpace READ getTotalDiskSpace CONSTANT)
    Q_PROPERTY(QString gmDeviceName READ getGmDeviceName CONSTANT)
    Q_PROPERTY(int startYear READ getStartYear CONSTANT)
    Q_PROPERTY(QString remoteHostUrlAccountsAjax READ remoteHostUrlAccountsAjax CONSTANT)

public:
    // Free space below this many bytes counts as none.
    static constexpr qint64 MinFreeDiskSpace = 104857600;

    // Application-wide attributes; runs before the application object exists.
    static void init();

    static bool isLowDiskSpace(qint64 freeBytes) { return freeBytes < MinFreeDiskSpace; }

    // Reads the command line (the program name first). Help, version and an option it does
    // not know print their text and end the process here. True when "-d" asks for debug mode.
    static bool processCommandLine(const QStringList& arguments);
    // True when the command line only asks for a text (help, version) or is not understood:
    // such a start prints and ends, and needs no screen. Runs before the application object.
    static bool onlyPrints(const QStringList& arguments);

    QVector<LanguageItem*> getLanguagesVector() const override { return m_languages; }
    QVariant getLanguages() const;
    int getCurrentLangIndex() const override { return m_currentLangIndex; }
    QString getCurrentLanguage() const;
    QString getCurrentLanguageLocale() const override;
    bool getRTL() const;

    bool getIsDebug() const { return m_debug; }
    bool getIsDesktop() const { return true; }
    bool getIsTablet() const { return false; }
    bool getNoFreeDiskSpace() const { return m_noFreeDiskSpace; }
    qint64 getFreeDiskSpace() const { return m_freeDiskSpace; }
    qint64 getTotalDiskSpace() const { return m_totalDiskSpace; }
    QString getGmDeviceName() const;
    int getStartYear() const { return m_startYear; }
    // Empty while the data folder can be written; else the text that tells the user so, with
    // the folder's path. Without the folder nothing is kept, but the program goes on.
    QString dataFolderProblem() const;
    QString remoteHostUrlAccountsAjax() const;

    Q_INVOKABLE QString capitalize(const QString& str) const;
    Q_INVOKABLE QStringList getDaysList(bool withempty) const;
    Q_INVOKABLE QStringList getMonthList(bool withempty) const;
    Q_INVOKABLE QStringList getYearList(bool withempty) const;
    Q_INVOKABLE QString getMonthShortName(int month) const;
    Q_INVOKABLE int getWeekNumber(const QDate& date) const;
    Q_INVOKABLE int daysInMonth(int year, int month) const;
    Q_INVOKABLE int currentTimeStamp() const;

    // Lists the catalogues in ":/lang" and selects the stored language, or else the one of
    // the system locale (its name, such as "de_AT"; empty means the running system's).
    void initTranslations(const QString& systemLocaleName = QString());

    // Reloads the catalogues whose texts come from the account or the language: the
    // session types, chakras and doshas (after a login), and with a new language also the
    // value zones and finger properties.
    void reloadAccountCatalogues();

public slots:
    void setCurrentLangIndex(int value) override;

protected:
    AppEngine();
    ~AppEngine() override;

private:
    void measureDiskSpace();
    // The data folder when nothing can be written into it (or it can't be made), else empty.
    static QString unwritableDataFolder();

    QVector<QTranslator*> m_translators;
    // Qt's catalogues of the current language.
    QVector<QTranslator*> m_qtTranslators;
    QVector<LanguageItem*> m_languages;
    int m_currentLangIndex = -1;
    bool m_debug = false;
    bool m_noFreeDiskSpace = false;
    qint64 m_freeDiskSpace = 0;
    qint64 m_totalDiskSpace = 0;
    int m_startYear = 0;
    QString m_unwritableDataFolder;
};
