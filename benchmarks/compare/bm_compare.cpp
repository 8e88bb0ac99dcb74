// Comparing ten full scans (their documents read from the local cache, every view of the
// full-scan page filled, the shown view painted once), and reading the tracker's parameter
// cache of 10,000 sessions.
#include "app/appconfig.h"
#include "app/utils.h"
#include "compare/comparewindow.h"
#include "compare/experimentpropertymodel.h"
#include "lists/carditem.h"
#include "lists/expitem.h"
#include "lists/exptypesmodel.h"
#include "server/contentsourcemanager.h"
#include "server/userdata.h"

#include "benchsupport.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>

namespace {

const QSize WindowSize(1280, 800);
constexpr int Sessions = 10;
constexpr int CachedSessions = 10000;

// The work sits in the initializer of a function-local static, so it runs on the first call only.
// The benchmark library may call a benchmark function several times to settle the iteration count,
// and the later calls skip the loading.
void prepare()
{
    static const bool done = [] {
        AppConfig::instance()->load(getSettingsFileName());
        QFile account(QStringLiteral(GLIMORA_FIXTURES "/server/service/account.json"));
        if (!account.open(QIODevice::ReadOnly))
            qFatal("cannot read the account fixture");
        UserData::instance()->load(QJsonDocument::fromJson(account.readAll()).object());
        ContentSourceManager::init();
        ExpTypesModel::instance()->loadItems();
        return true;
    }();
    Q_UNUSED(done)
}

// The full-scan fixture in the document cache under ten ids, each made on another day.
QVector<QSharedPointer<ExpItem>> cachedFullScans()
{
    QFile fixture(QStringLiteral(GLIMORA_FIXTURES "/document/fullscan.gmd"));
    if (!fixture.open(QIODevice::ReadOnly))
        qFatal("cannot read the full-scan fixture");
    const QByteArray text = fixture.readAll();
    QVector<QSharedPointer<ExpItem>> sessions;
    for (int i = 0; i < Sessions; ++i) {
        // Sessions fall on 1 to 10 March 2024 at 10:00 local time. The day is 1 + i, so more than
        // 31 sessions would give invalid dates.
        const QDateTime created(QDate(2024, 3, 1 + i), QTime(10, 0));
        QByteArray document = text;
        // The document must carry the same instant as the session's dt below. The stamp is written
        // in UTC: for i = 0 on a machine two hours ahead of UTC it becomes 2024-03-01T08:00:00Z.
        document.replace("2024-03-05T13:07:00Z", created.toUTC().toString(Qt::ISODate).toUtf8());
        const int id = 9000 + i;
        // The content source manager names the file for ids 9000 to 9009, so prepare() has to run
        // before this function. The file is closed, and its buffer flushed, when target goes out
        // of scope at the end of each round.
        QFile target(ContentSourceManager::instance()->getExpFileName(id));
        if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) || target.write(document) < 0)
            qFatal("cannot fill the document cache");
        QSharedPointer<ExpItem> exp(new ExpItem());
        exp->setId(id);
        exp->setExptype(ExperimentTypes::FULL_SCAN);
        exp->setDt(int(created.toSecsSinceEpoch()));
        sessions.append(exp);
    }
    return sessions;
}

void BM_CompareTenFullScans(benchmark::State& state)
{
    prepare();
    const QVector<QSharedPointer<ExpItem>> sessions = cachedFullScans();
    CompareWindow window;
    window.resize(WindowSize);
    window.show();
    for (int i = 0; i < sessions.size(); ++i) {
        QSharedPointer<CardItem> person(new CardItem());
        person->setName(QStringLiteral("Person %1").arg(i));
        window.addToCompare(person, sessions.at(i));
    }
    auto* compare = window.findChild<QAbstractButton*>(QStringLiteral("CompareButton"));
    QImage page(WindowSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // click() emits its signal before it returns, and the check right after it counts on all
        // ten sessions being loaded by then.
        compare->click();
        if (window.loadedSessions().size() != Sessions)
            state.SkipWithError("not every session loaded");
        QPainter painter(&page);
        window.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_CompareTenFullScans)->Unit(benchmark::kMillisecond);

void BM_ReadParamsCache(benchmark::State& state)
{
    ExperimentPropertyModel::ParamsCache cache;
    // The values repeat in cycles, energy from 30 to 79 and stress from 2 to 8: id 51 gets 31 and
    // 4.
    for (int id = 1; id <= CachedSessions; ++id)
        cache.insert(id,
            QVariantMap {{QStringLiteral("//*/params/common/Energy"), 30.0 + id % 50},
                {QStringLiteral("//*/params/common/Stress"), 2.0 + id % 7}});
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    ExperimentPropertyModel::writeCache(&file, cache);
    file.close();
    for (auto _ : state) {
        // Opening the buffer again puts the read position back to the start. It has to be closed
        // after each round, because a device that is already open cannot be opened again.
        file.open(QIODevice::ReadOnly);
        ExperimentPropertyModel::ParamsCache read;
        if (!ExperimentPropertyModel::readCache(&file, read) || read.size() != CachedSessions)
            state.SkipWithError("the cache did not read back");
        file.close();
    }
    state.SetItemsProcessed(state.iterations() * CachedSessions);
}
BENCHMARK(BM_ReadParamsCache)->Unit(benchmark::kMillisecond);

} // namespace

GLIMORA_BENCHMARK_MAIN()
