// The main window against the fake service.
// StartToUsableWindow: from the login button to a window whose card list and the first card's
// sessions are on screen (the login call, the window built and shown, the lists' first pages).
// TwentySessions: twenty full scans opened one after another in the Database viewer pane; the
// counters give the resident memory after the first and after the last one.
// ThemeSwitch: the theme switched between light and dark while the window shows a full scan
// in the Database viewer pane, until the window has painted in the new theme; with pages:1
// every page of the window has been opened before, as after a while of use.
// The first two report the longest stretch the GUI thread spent without coming back to its event
// loop
// ("longest_step_ms"), watched by a 1 ms heartbeat timer; "window_built_ms" is the longest
// construction of the window itself, one step of the GUI thread.
#include "app/appconfig.h"
#include "app/thememanager.h"
#include "app/utils.h"
#include "fakeservice.h"
#include "lists/cardsjsonmodel.h"
#include "results/expwindow.h"
#include "results/viewexpwidget.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/logindialog.h"
#include "server/networkmanager.h"
#include "server/passwordstore.h"
#include "server/remotecontentsource.h"
#include "server/userdata.h"
#include "shell/cardlistwidget.h"
#include "shell/explistview.h"
#include "shell/explistwidget.h"
#include "shell/jsontablewidgets.h"
#include "shell/mainwindow.h"

#include "benchsupport.h"
#include "paintwatch.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const char* const Login = "bench";
const char* const Password = "secret";
const int Sessions = 20;

class NoPasswords : public PasswordStore
{
public:
    QString read(const QString&) override { return QString(); }
    bool write(const QString&, const QString&) override { return false; }
    void remove(const QString&) override { }
};

QByteArray fixture(const char* path)
{
    QFile file(QStringLiteral(GLIMORA_FIXTURES "/%1").arg(QLatin1String(path)));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the fixture %s", path);
    return file.readAll();
}

bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

bool settled(const JSONModel& model)
{
    return model.queuedRequests() == 0 && !model.isBusy();
}

// The longest time between two ticks of a 1 ms timer: how long the GUI thread was away.
class Heartbeat : public QObject
{
public:
    Heartbeat()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = qMax(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double longestMs() const { return double(m_longest) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// The fake service with the account, seven cards and the first card's sessions with
// documents; the window's settings and caches in the benchmark's home.
struct Service
{
    FakeService service;
    int firstCard = -1;
    QVector<int> sessions;

    Service()
    {
        AppConfig::instance()->load(getSettingsFileName());
        if (!service.listen())
            qFatal("the fake service does not listen");
        AppConfig::instance()->setValue(
            QStringLiteral("deployment/servicehost"), service.address());
        QJsonObject info = QJsonDocument::fromJson(fixture("server/service/account.json")).object();
        QJsonObject functions = info.value(QStringLiteral("functions")).toObject();
        functions.remove(QStringLiteral("urls"));
        info.insert(QStringLiteral("functions"), functions);
        service.addAccount(QLatin1String(Login), QLatin1String(Password), info);
        FakeLists& lists = service.lists();
        firstCard = lists.addCard(QStringLiteral("Anna Berg"), 1, QDate(1990, 5, 17));
        for (const char* name :
            {"Boris Novak", "Clara Diaz", "Karl Weber", "Kim Lee", "Olga Petrova", "Zoe Martin"})
            lists.addCard(QLatin1String(name));
        const QByteArray document = fixture("document/fullscan.gmd");
        for (int i = 0; i < Sessions; ++i) {
            const int id = lists.addSession(firstCard, 2, 1710000000 - i * 86400);
            service.setDocument(id, document);
            sessions << id;
        }
        ContentSourceManager::init();
        RemoteContentSource::setBlockingTimeout(-1);
    }
    ~Service()
    {
        ContentSourceManager::free();
        NetworkManager::free();
    }

    void clearDocumentCache()
    {
        QDir cache(ContentSourceManager::instance()
                       ->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)
                       ->getCacheDir());
        for (const QString& name : cache.entryList({QStringLiteral("*.gmd")}, QDir::Files))
            cache.remove(name);
    }
};

Service& service()
{
    static Service instance;
    return instance;
}

bool logIn()
{
    NoPasswords passwords;
    LoginDialog dialog(nullptr, &passwords, nullptr);
    dialog.show();
    dialog.findChild<QComboBox*>(QStringLiteral("LoginCombo"))->setEditText(QLatin1String(Login));
    // Typed, as the button waits for an edit of the password.
    dialog.findChild<QLineEdit*>(QStringLiteral("PasswordEdit"))->insert(QLatin1String(Password));
    dialog.findChild<QPushButton*>(QStringLiteral("LoginButton"))->click();
    return waitFor([&dialog] { return dialog.result() == QDialog::Accepted; });
}

// The window shown with its card list's first page and the first card's sessions.
bool showUsable(MainWindow& window);

// Logs in, builds the window and shows it usable; null after a skip with the reason.
std::unique_ptr<MainWindow> openWindow(benchmark::State& state, double* buildMs = nullptr)
{
    if (!logIn()) {
        state.SkipWithError("the login was not accepted");
        return nullptr;
    }
    QElapsedTimer build;
    build.start();
    auto window = std::make_unique<MainWindow>();
    if (buildMs)
        *buildMs = build.nsecsElapsed() / 1e6;
    if (!showUsable(*window)) {
        state.SkipWithError("the lists did not load");
        return nullptr;
    }
    return window;
}

bool showUsable(MainWindow& window)
{
    window.resize(1280, 800);
    window.show();
    const CardsJSONModel& cards = *window.cardList()->cardsModel;
    if (!waitFor([&cards] { return cards.getCount() > 0 && settled(cards); }))
        return false;
    window.cardList()->cardsTable->selectRow(0);
    const JSONModel& sessions = *window.databaseSessions()->model;
    return waitFor([&sessions] { return sessions.getCount() > 0 && settled(sessions); });
}

void StartToUsableWindow(benchmark::State& state)
{
    service();
    Heartbeat heartbeat;
    double longest = 0;
    double building = 0;
    for (auto _ : state) {
        heartbeat.start();
        double built = 0;
        auto window = openWindow(state, &built);
        if (!window)
            break;
        building = qMax(building, built);
        longest = qMax(longest, heartbeat.longestMs());
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["longest_step_ms"] = longest;
    state.counters["window_built_ms"] = building;
}
BENCHMARK(StartToUsableWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void TwentySessions(benchmark::State& state)
{
    Service& fake = service();
    double first = 0;
    double last = 0;
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fake.clearDocumentCache();
        auto window = openWindow(state);
        if (!window)
            break;
        ExpListWidget* list = window->databaseSessions();
        ViewExpWidget* viewer = window->databaseView()->viewerWidget();
        Heartbeat heartbeat;
        heartbeat.start();
        state.ResumeTiming();
        for (int i = 0; i < Sessions; ++i) {
            const int row = list->model->getRowById(fake.sessions.at(i));
            list->table->selectionModel()->setCurrentIndex(list->table->model()->index(row, 1),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            const QString path
                = ContentSourceManager::instance()->getExpFileName(fake.sessions.at(i));
            if (!waitFor([viewer, path] {
                    return viewer->currentWindow() && viewer->currentPath() == path;
                })) {
                state.SkipWithError("a session was not shown");
                break;
            }
            if (i == 0)
                first = residentMegabytes();
        }
        last = residentMegabytes();
        longest = heartbeat.longestMs();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rss_after_first_MB"] = first;
    state.counters["rss_after_twenty_MB"] = last;
    state.counters["longest_step_ms"] = longest;
}
BENCHMARK(TwentySessions)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void ThemeSwitch(benchmark::State& state)
{
    Service& fake = service();
    // Styled as the program styles its windows.
    ThemeManager* themes = ThemeManager::instance();
    themes->init(QStringLiteral(":/theme"), QStringLiteral("light"), QStringLiteral("dark"));
    themes->setDarkTheme(false);
    auto window = openWindow(state);
    if (!window)
        return;
    ExpListWidget* list = window->databaseSessions();
    ViewExpWidget* viewer = window->databaseView()->viewerWidget();
    const int row = list->model->getRowById(fake.sessions.first());
    list->table->selectionModel()->setCurrentIndex(list->table->model()->index(row, 1),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QString path = ContentSourceManager::instance()->getExpFileName(fake.sessions.first());
    if (!waitFor(
            [viewer, path] { return viewer->currentWindow() && viewer->currentPath() == path; })) {
        state.SkipWithError("the session was not shown");
        return;
    }
    // As in use: every page visited once, the Database page shown again.
    if (state.range(0) != 0) {
        for (const char* page : {"actionRecent", "actionReceived", "actionCompare", "actionUpload",
                 "actionVideo", "actionTracker", "actionDatabase"}) {
            if (auto* action = window->findChild<QAction*>(QLatin1String(page)))
                action->trigger();
            QElapsedTimer shown;
            shown.start();
            waitFor([&shown] { return shown.elapsed() > 300; });
        }
    }
    QCoreApplication::processEvents();
    bool dark = false;
    std::vector<double> switches;
    for (auto _ : state) {
        dark = !dark;
        PaintWatch watch;
        window->installEventFilter(&watch);
        QElapsedTimer clock;
        clock.start();
        themes->setDarkTheme(dark);
        if (!waitFor([&watch] { return watch.painted; })) {
            state.SkipWithError("the window did not paint");
            break;
        }
        switches.push_back(clock.nsecsElapsed() / 1e6);
        window->removeEventFilter(&watch);
    }
    // Each switch on its own: the figures of the run's switches in both directions.
    if (!switches.empty()) {
        std::sort(switches.begin(), switches.end());
        state.counters["min_ms"] = switches.front();
        state.counters["median_ms"] = switches[switches.size() / 2];
    }
    themes->setDarkTheme(false);
    window.reset();
    QCoreApplication::processEvents();
}
BENCHMARK(ThemeSwitch)
    ->ArgName("pages")
    ->Arg(0)
    ->Arg(1)
    ->Apply(BenchSupport::withMin)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();

} // namespace

GLIMORA_BENCHMARK_MAIN();
