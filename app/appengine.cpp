/*
 * Starts the services of the process, reads the command line, measures the disk and switches the
 * language. The constructor runs them in an order that matters: data folder, log, command line,
 * settings, then the parts that read settings. initTranslations() builds the language list and
 * hands the chosen index to setCurrentLangIndex(), which swaps locale and translators, stores the
 * code, reloads the translated lists and then emits the change. Index 0 is English and has no
 * catalogue of its own, so language n belongs to translator n - 1. The remaining methods supply
 * texts and date lists.
 */
#include "app/appengine.h"

#include "app/appconfig.h"
#include "app/applicationattributes.h"
#include "app/changerule.h"
#include "app/datafolder.h"
#include "app/debuglogger.h"
#include "app/deployment.h"
#include "app/languagelocale.h"
#include "app/settingskeys.h"
#include "app/utils.h"
#include "device/devicecontroller.h"
#include "document/analysiszoneslist.h"
#include "document/chakrainformation.h"
#include "document/doshainformation.h"
#include "document/fingerpropertylist.h"
#include "lists/exptypesmodel.h"
#include "lists/qobjecthelper.h"
#include "server/contentsourcemanager.h"
#include "server/networkmanager.h"
#include "server/userdata.h"
#include "widgets/iconsource.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QNetworkProxyFactory>
#include <QPixmapCache>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QTranslator>

namespace {
const char* const LangFolder = ":/lang";
const char* const DebugOption = "d";

// Shared by processCommandLine() and onlyPrints(), so that both know the same options and judge a
// command line alike.
void setUpParser(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QLatin1String(Deployment::ProductName));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(QLatin1String(DebugOption),
        QCoreApplication::translate("AppEngine", "Show debug information")));
    parser.addPositionalArgument(QStringLiteral("document"),
        QCoreApplication::translate("AppEngine", "Session document to open"),
        QStringLiteral("[document]"));
}
} // namespace

bool AppEngine::processCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    setUpParser(parser);
    // process() ends the program itself for help, version and unknown options; the next line is
    // reached only by a normal start.
    parser.process(arguments);
    return parser.isSet(QLatin1String(DebugOption));
}

bool AppEngine::onlyPrints(const QStringList& arguments)
{
    QCommandLineParser parser;
    setUpParser(parser);
    // parse() only reports, where process() would print and exit. It is tested first, so an
    // unknown option gives true without a look at the others.
    return !parser.parse(arguments) || parser.isSet(QStringLiteral("help"))
        || parser.isSet(QStringLiteral("help-all")) || parser.isSet(QStringLiteral("version"));
}

void AppEngine::init()
{
    QCoreApplication::setOrganizationName(QLatin1String(Deployment::OrganisationName));
    QCoreApplication::setOrganizationDomain(QLatin1String(Deployment::DefaultDomain));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLIMORA_VERSION));
    setApplicationAttributes();
}

AppEngine::AppEngine()
{
    // Joined without a separator, so getExeFilePath() has to end in one.
    QCoreApplication::addLibraryPath(getExeFilePath() + QStringLiteral("plugins"));
    // The limit is in kilobytes: 1048576 KB are 1 GiB.
    QPixmapCache::setCacheLimit(1048576);

    // Before anything is written, with no other instance running: what is there becomes the
    // user's alone and what crashed saves left behind goes.
    const QStringList leftovers = DataFolder::prepare();

    DebugLogger* log = DebugLogger::instance();
    log->setLogPath(QStringLiteral("logs"));
    LOG.noquote() << QStringLiteral("-------------------------");
    LOG.noquote() << QStringLiteral("Start %1 (%2)!")
                         .arg(QLatin1String(Deployment::ProductName),
                             QCoreApplication::applicationVersion());
    LOG.noquote() << QStringLiteral("CPU: %1").arg(QSysInfo::currentCpuArchitecture());
    LOG.noquote()
        << QStringLiteral("Kernel: %1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion());
    LOG.noquote() << QStringLiteral("OS Version: %1").arg(QSysInfo::productVersion());
    // The files went before the log had its path, so they are named only now.
    for (const QString& path : leftovers)
        LOG.noquote() << QStringLiteral("Removed %1, left by an interrupted save").arg(path);
    m_unwritableDataFolder = unwritableDataFolder();
    if (!m_unwritableDataFolder.isEmpty())
        LOG.noquote()
            << QStringLiteral("The data folder %1 can't be written").arg(m_unwritableDataFolder);

    // Help, version or an unknown option end the process here, before the settings are loaded.
    m_debug = processCommandLine(QCoreApplication::arguments());

    // Has to come before initTranslations(), which reads the stored language and writes the chosen
    // one back; an unloaded store would ignore both.
    AppConfig::instance()->load(getSettingsFileName());
    // The domain is a deployment value; an installation may set its own.
    QCoreApplication::setOrganizationDomain(Deployment::organisationDomain());

    QNetworkProxyFactory::setUseSystemConfiguration(true);
    UserData::instance()->reset();
    ContentSourceManager::init();
    initTranslations();
    measureDiskSpace();
    // The latest year that getYearList() offers, fixed for the whole run.
    m_startYear = QDate::currentDate().year() + 10;
}

AppEngine::~AppEngine()
{
    LOG.noquote() << QStringLiteral("Exit from %1!").arg(QLatin1String(Deployment::ProductName));

    // The camera controller writes settings and everything may log: the settings store goes
    // after the controller, the log goes last.
    DeviceController::free();
    ContentSourceManager::free();
    NetworkManager::free();
    UserData::free();
    AppConfig::free();
    IconSource::free();
    ExpTypesModel::free();
    ChakraInformation::free();
    AnalysisZonesList::free();
    FingerPropertyList::free();
    DebugLogger::free();
}

QString AppEngine::unwritableDataFolder()
{
    const QString folder = getDataStorageDir();
    makeDirectory(folder);
    // The test is a real file, since permission flags alone don't show that writing works.
    // QTemporaryFile fills in the X's and removes the file when the probe goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("write-probe-XXXXXX"));
    return probe.open() ? QString() : QDir::toNativeSeparators(folder);
}

QString AppEngine::dataFolderProblem() const
{
    if (m_unwritableDataFolder.isEmpty())
        return QString();
    return tr("The data folder %1 can't be written. Settings, the log, the caches and the "
              "remembered login are not kept; the program goes on without them.")
        .arg(leftToRightIsolate(m_unwritableDataFolder));
}

void AppEngine::measureDiskSpace()
{
    const QStorageInfo storage(getDataStorageDir());
    if (storage.isValid() && storage.isReady()) {
        // What this user may still fill, which can be less than the free space of the volume.
        m_freeDiskSpace = storage.bytesAvailable();
        m_totalDiskSpace = storage.bytesTotal();
        // The limit is 104857600 bytes, or 100 MiB; exactly that much is still enough.
        m_noFreeDiskSpace = isLowDiskSpace(m_freeDiskSpace);
    } else {
        m_freeDiskSpace = 0;
        m_totalDiskSpace = 0;
        // An unknown size does not count as a full disk, although isLowDiskSpace(0) would be true.
        m_noFreeDiskSpace = false;
    }
}

void AppEngine::initTranslations(const QString& systemLocaleName)
{
    const QStringList files
        = QDir(QLatin1String(LangFolder))
              .entryList(QStringList {QStringLiteral("glimora_*.qm")}, QDir::Files, QDir::Name);

    // Makes a repeated call possible: the translators and languages of the earlier one go first.
    // Those in m_qtTranslators are left to setCurrentLangIndex().
    for (QTranslator* translator : qAsConst(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
    qDeleteAll(m_languages);
    m_languages.clear();

    QString wanted
        = AppConfig::instance()->stringValue(QLatin1String(SettingsKeys::SelectedLanguage));
    if (wanted.isEmpty()) {
        const QString system
            = systemLocaleName.isEmpty() ? QLocale::system().name() : systemLocaleName;
        // "de_AT" becomes "de_at" and then "de". A stored code is compared as it stands.
        wanted = system.toLower().section(QLatin1Char('_'), 0, 0);
    }

    // Marks that nothing is chosen yet: any index from 0 differs from it, and the test after the
    // loop relies on it.
    m_currentLangIndex = -1;
    m_languages.append(new LanguageItem(QStringLiteral("English"), QStringLiteral("en"), this));

    for (const QString& file : files) {
        auto* translator = new QTranslator(this);
        if (!translator->load(file, QLatin1String(LangFolder))) {
            delete translator;
            continue;
        }
        // "glimora_de.qm" gives "de.qm" after the first "_", and "de" once the part from the last
        // "." is cut.
        QString code = file.mid(file.indexOf(QLatin1Char('_')) + 1);
        code = code.left(code.lastIndexOf(QLatin1Char('.')));
        // A catalogue that failed to load was skipped above, so translators and languages grow in
        // step. The append must come before setCurrentLangIndex(), which looks this translator up.
        m_translators.append(translator);
        // Asked of the translator itself, which is not installed yet: each catalogue carries the
        // name of its own language.
        const QString name = translator->translate("Language", "Langname");
        m_languages.append(new LanguageItem(name, code, this));
        if (code == wanted)
            setCurrentLangIndex(m_languages.size() - 1);
    }

    // No catalogue matched, be it for "en" or for a language without one: English is used.
    if (m_currentLangIndex == -1)
        setCurrentLangIndex(0);
}

void AppEngine::setCurrentLangIndex(int value)
{
    // The range is tested first, so ChangeRule::assign() never gets an index without a language.
    // When it returns false, nothing is installed, stored or emitted.
    if (value < 0 || value >= m_languages.size() || !ChangeRule::assign(m_currentLangIndex, value))
        return;
    const QString code = m_languages.at(value)->locale();

    // Dates, numbers and month names follow the language; windows made before take the new
    // formats too.
    QLocale::setDefault(LanguageLocale::forLanguage(code));
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QEvent localeChange(QEvent::LocaleChange);
        // Sent, not posted: the handlers run at once, with the new default locale but still the
        // old translators.
        QCoreApplication::sendEvent(application, &localeChange);
    }

    // These are only uninstalled, as they are needed again when the user switches back; Qt's own
    // are deleted below and loaded anew for each language.
    for (QTranslator* translator : qAsConst(m_translators))
        QCoreApplication::removeTranslator(translator);
    for (QTranslator* translator : qAsConst(m_qtTranslators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_qtTranslators.clear();
    // Qt's catalogues translate the standard dialogs and buttons; ours goes in last, so that
    // it is searched first and its texts of the standard buttons hold in every language.
    const QStringList qtFiles
        = LanguageLocale::qtCatalogues(code, LanguageLocale::qtCatalogueFolder());
    for (const QString& file : qtFiles) {
        auto* translator = new QTranslator(this);
        if (translator->load(file)) {
            m_qtTranslators.append(translator);
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
    // For index 2 this is m_translators.at(1). English, index 0, shows the source texts. During
    // initTranslations() the list reaches just as far as the language being selected.
    if (value > 0 && value - 1 < m_translators.size())
        QCoreApplication::installTranslator(m_translators.at(value - 1));

    // A language taken from the system locale is stored as well, so the next start finds it as the
    // stored one.
    AppConfig::instance()->setValue(QLatin1String(SettingsKeys::SelectedLanguage), code);

    // The lists are loaded with the new translators in place and before the signal, so its
    // receivers find them renewed.
    reloadAccountCatalogues();
    AnalysisZonesList::instance()->loadItems();
    FingerPropertyList::instance()->loadItems();

    emit currentLangIndexChanged();
}

void AppEngine::reloadAccountCatalogues()
{
    ExpTypesModel::instance()->loadItems();
    ChakraInformation::instance()->loadItems();
    DoshaInformation::instance()->loadItems();
}

QVariant AppEngine::getLanguages() const
{
    QVariantList list;
    for (const LanguageItem* item : m_languages)
        list.append(
            QObjectHelper::qobject2qvariant(item, QStringList {QStringLiteral("objectName")}));
    return list;
}

QString AppEngine::getCurrentLanguage() const
{
    if (m_currentLangIndex < 0 || m_currentLangIndex >= m_languages.size())
        return QString();
    return m_languages.at(m_currentLangIndex)->name();
}

QString AppEngine::getCurrentLanguageLocale() const
{
    if (m_currentLangIndex < 0 || m_currentLangIndex >= m_languages.size())
        return QString();
    return m_languages.at(m_currentLangIndex)->locale();
}

bool AppEngine::getRTL() const
{
    // Qt's catalogues translate this key to "RTL" for languages written from right to left.
    // Without a translation the key itself comes back and the answer is false.
    return QCoreApplication::translate("QApplication", "QT_LAYOUT_DIRECTION")
        == QLatin1String("RTL");
}

QString AppEngine::getGmDeviceName() const
{
    return QLatin1String(Deployment::ProductName);
}

QString AppEngine::remoteHostUrlAccountsAjax() const
{
    return Deployment::accountsHost() + QStringLiteral("/accounts/ajax.php");
}

QString AppEngine::capitalize(const QString& str) const
{
    if (str.isEmpty())
        return str;
    // The rest is lowered too: "hELLO wORLD" becomes "Hello world".
    QString result = str.toLower();
    result[0] = result.at(0).toUpper();
    return result;
}

QStringList AppEngine::getDaysList(bool withempty) const
{
    QStringList list;
    if (withempty)
        list.append(tr("DD"));
    // Two digits each, "01" to "31", whatever the month; daysInMonth() gives the real length.
    for (int day = 1; day <= 31; ++day)
        list.append(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    return list;
}

QStringList AppEngine::getMonthList(bool withempty) const
{
    QStringList list;
    if (withempty)
        list.append(tr("MM"));
    // getMonthName() is called with months from 0 to 11, while daysInMonth() below counts them
    // from 1 to 12.
    for (int month = 0; month < 12; ++month)
        list.append(getMonthName(month));
    return list;
}

QStringList AppEngine::getYearList(bool withempty) const
{
    QStringList list;
    if (withempty)
        list.append(tr("YYYY"));
    // In 2030, for a program started that year, the list runs from 2040 down to 1930: 111 years,
    // newest first.
    const int last = QDate::currentDate().year() - 100;
    for (int year = m_startYear; year >= last; --year)
        list.append(QString::number(year));
    return list;
}

QString AppEngine::getMonthShortName(int month) const
{
    return getMonthName(month);
}

int AppEngine::getWeekNumber(const QDate& date) const
{
    // The ISO 8601 week: the first days of January can belong to week 52 or 53 of the year before.
    // An invalid date gives 0.
    return date.weekNumber();
}

int AppEngine::daysInMonth(int year, int month) const
{
    // February 2028 gives 29; a month outside 1 to 12 makes the date invalid and gives 0.
    return QDate(year, month, 1).daysInMonth();
}

int AppEngine::currentTimeStamp() const
{
    return static_cast<int>(QDateTime::currentSecsSinceEpoch());
}
