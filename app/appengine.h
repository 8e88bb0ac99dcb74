#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QTranslator;

// One user-interface language: its display name and its code ("en", "ru", ...).
class LanguageItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)

public:
    LanguageItem(const QString& name, const QString& locale, QObject* parent = nullptr);

    QString name() const { return m_name; }
    QString locale() const { return m_locale; }
    void setName(const QString& name);
    void setLocale(const QString& locale);

signals:
    void nameChanged();
    void localeChanged();

private:
    QString m_name;
    QString m_locale;
};

// The application engine: the first object of the process and the last to go. It starts the
// process-wide services in a fixed order, owns the languages and their catalogues, parses the
// command line and measures the free disk space.
class AppEngine : public QObject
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

    QVector<LanguageItem*> getLanguagesVector() const { return m_languages; }
    QVariant getLanguages() const;
    int getCurrentLangIndex() const { return m_currentLangIndex; }
    QString getCurrentLanguage() const;
    QString getCurrentLanguageLocale() const;
    bool getRTL() const;

    bool getIsDebug() const { return m_debug; }
    bool getIsDesktop() const { return true; }
    bool getIsTablet() const { return false; }
    bool getNoFreeDiskSpace() const { return m_noFreeDiskSpace; }
    qint64 getFreeDiskSpace() const { return m_freeDiskSpace; }
    qint64 getTotalDiskSpace() const { return m_totalDiskSpace; }
    QString getGmDeviceName() const;
    int getStartYear() const { return m_startYear; }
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

public slots:
    void setCurrentLangIndex(int value);

signals:
    void currentLangIndexChanged();

protected:
    AppEngine();
    ~AppEngine() override;

private:
    void measureDiskSpace();

    QVector<QTranslator*> m_translators;
    QVector<LanguageItem*> m_languages;
    int m_currentLangIndex = -1;
    bool m_debug = false;
    bool m_noFreeDiskSpace = false;
    qint64 m_freeDiskSpace = 0;
    qint64 m_totalDiskSpace = 0;
    int m_startYear = 0;
};
