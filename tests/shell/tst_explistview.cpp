#include "app/appconfig.h"
#include "document/datafile.h"
#include "lists/expmodel.h"
#include "results/expwindow.h"
#include "results/viewexpwidget.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "shell/explastwidget.h"
#include "shell/explistcontainer.h"
#include "shell/explistview.h"
#include "shelltestsupport.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>

using namespace ListsTestSupport;
using namespace ShellTestSupport;

namespace {
const qint64 March = 1710244800; // 2024-03-12 12:00 UTC
const char* const SplitterKey = "main/lastScansSplitter";

DownloadSource* documents()
{
    return ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
}

QByteArray fixture(const char* name)
{
    QFile file(TestSupport::dataPath(QStringLiteral("document/%1.gmd").arg(QLatin1String(name))));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A result window that reports the data a series window keeps on the service.
class DataWindow : public ExpWindow
{
public:
    explicit DataWindow(const QString& data)
        : ExpWindow(nullptr, nullptr)
        , m_data(data)
    {
    }
    QString getUpdatedDataToServer() const override { return m_data; }

private:
    QString m_data;
};
} // namespace

// The session viewer pane: the current row's document from the cache at once, or fetched with
// its progress; failures shown on the loading page and not fetched again and again; the
// Compare action; changed session data saved and stored; the splitter kept.
class TestExpListView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        tolerateWindowNoise();
        QVERIFY(start(m_service));
        useAccount(true);
    }

    void init()
    {
        FakeLists& lists = m_service.lists();
        lists.clear();
        const int anna = lists.addCard(QStringLiteral("Anna Berg"), 1);
        m_newest = lists.addSession(anna, 2, March + 3 * 86400);
        m_middle = lists.addSession(anna, 2, March + 2 * 86400);
        m_calibration = lists.addSession(anna, 3, March + 86400);
        m_oldest = lists.addSession(anna, 4, March);
        documents()->clearCache();
        m_service.clearRequests();
        m_started.reset(new QSignalSpy(documents(), &DownloadSource::started));
        m_pane.reset(new Pane);
        QVERIFY(showLoaded(m_pane->view, *m_pane->list->model, QSize(1000, 600)));
        QCOMPARE(m_pane->list->model->getCount(), 4);
    }

    void cleanup() { m_pane.reset(); }

    void cleanupTestCase() { stop(); }

    // A cached document shows at once, without a download; clicking away and back fetches
    // nothing either.
    void cachedDocumentShowsAtOnce()
    {
        cache(m_middle, fixture("fullscan"));
        selectRow(rowOf(m_middle));
        QVERIFY(m_pane->viewer()->currentWindow());
        QCOMPARE(m_pane->viewer()->currentPath(),
            ContentSourceManager::instance()->getExpFileName(m_middle));
        QCOMPARE(m_pane->viewer()->dataFile()->userName(), QStringLiteral("Anna Berg"));
        selectRow(rowOf(m_newest));
        selectRow(rowOf(m_middle));
        // Proves that nothing happens: no download starts for a while.
        QTest::qWait(100);
        QVERIFY(downloadsOf(m_middle) == 0);
    }

    // A missing document: "Loading..." at once, the percentage as it comes, then the session.
    void missingDocumentIsFetched()
    {
        m_service.setDocument(m_middle, fixture("fullscan"));
        QStringList seen;
        connect(documents(), &DownloadSource::downloading, this,
            [&seen, this] { seen << loadingText(); });
        selectRow(rowOf(m_middle));
        QCOMPARE(loadingText(), QStringLiteral("Loading... "));
        QTRY_VERIFY(m_pane->viewer()->currentWindow());
        documents()->disconnect(this);
        QVERIFY(seen.contains(QStringLiteral("Loading... 100%")));
        QCOMPARE(downloadsOf(m_middle), 1);

        selectRow(rowOf(m_newest));
        selectRow(rowOf(m_middle));
        QVERIFY(m_pane->viewer()->currentWindow());
        QCOMPARE(downloadsOf(m_middle), 1);
    }

    void failedDownload_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("service error")
            << FakeReply::httpStatus(500) << "Loading... Download failed: Error transferring";
        QTest::newRow("error page with success")
            << FakeReply::raw("<html>Internal error</html>")
            << "Loading... Download failed: The service sent no valid data.";
        QTest::newRow("cut off") << FakeReply::raw(fixture("fullscan").left(4000))
                                 << "Loading... Download failed: The service sent no valid data.";
    }

    // The failure stays on the loading page; the broken document is not fetched again and again.
    void failedDownload()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, shown);
        m_service.addDownloadReply(QStringLiteral("expget"), reply);
        QSignalSpy finished(documents(), &DownloadSource::finished);
        selectRow(rowOf(m_middle));
        QVERIFY(finished.wait(TestSupport::PatienceMs));
        QCOMPARE(finished.first().at(0).toInt(), m_middle);
        QVERIFY(finished.first().at(1).toBool());
        QVERIFY2(loadingText().startsWith(shown), qPrintable(loadingText()));
        QVERIFY(!m_pane->viewer()->currentWindow());
        QVERIFY(!m_pane->list->container->compareAction()->isEnabled());
        // Proves that nothing happens: the broken document is not fetched again for a while.
        QTest::qWait(300);
        QCOMPARE(downloadsOf(m_middle), 1);
        QVERIFY(!QFile::exists(ContentSourceManager::instance()->getExpFileName(m_middle)));
    }

    // Another session's download finishing while the current one is still missing puts the
    // current one at the head of the queue again.
    void otherDownloadRequeuesTheCurrent()
    {
        // The first row's own download, started when the list showed, must have ended: its end
        // would otherwise fetch the current session again at a random moment.
        QTRY_VERIFY(!documents()->isDownloading(m_newest));
        m_service.setDocument(m_newest, fixture("fullscan"));
        m_service.setDocument(m_middle, fixture("fullscan"));
        m_service.addDownloadReply(QStringLiteral("expget"), FakeReply::httpStatus(404));
        selectRow(rowOf(m_middle));
        QTRY_COMPARE(downloadsOf(m_middle), 1);
        QTRY_VERIFY2(
            loadingText().contains(QLatin1String("Download failed")), qPrintable(loadingText()));
        ContentSourceManager::instance()->appendExpToDownloadQueue(m_newest);
        QTRY_VERIFY(m_pane->viewer()->currentWindow());
        QCOMPARE(downloadsOf(m_middle), 2);
        QCOMPARE(m_pane->viewer()->currentPath(),
            ContentSourceManager::instance()->getExpFileName(m_middle));
    }

    // A cached document that passes the frame check but does not load.
    void unloadableDocument()
    {
        cache(m_middle, "<glimora>\n</glimora>\n");
        selectRow(rowOf(m_middle));
        QCOMPARE(loadingText(), QStringLiteral("Loading... Error loading experiment file."));
        QVERIFY(!m_pane->list->container->compareAction()->isEnabled());
    }

    // Compare: every selected session comparable and cached; an empty selection counts.
    void compareAction_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("cached");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("two cached full scans")
            << QStringList {"newest", "middle"} << QStringList {"newest", "middle"} << true;
        QTest::newRow("one not cached yet")
            << QStringList {"newest", "middle"} << QStringList {"newest"} << false;
        QTest::newRow("a calibration") << QStringList {"newest", "calibration"}
                                       << QStringList {"newest", "calibration"} << false;
        QTest::newRow("nothing selected") << QStringList() << QStringList() << true;
    }

    void compareAction()
    {
        QFETCH(QStringList, selected);
        QFETCH(QStringList, cached);
        QFETCH(bool, enabled);
        // Nothing arrives while the test looks: every download stalls.
        for (int i = 0; i < 4; ++i)
            m_service.addDownloadReply(QStringLiteral("expget"), FakeReply::stall());
        for (const QString& name : cached)
            cache(idOf(name),
                name == QLatin1String("calibration") ? fixture("calibration")
                                                     : fixture("fullscan"));
        JSONTableView* table = m_pane->list->table;
        table->clearSelection();
        for (const QString& name : selected)
            table->selectionModel()->select(table->model()->index(rowOf(idOf(name)), 1),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        m_pane->view.updateCompareAction();
        QCOMPARE(m_pane->list->container->compareAction()->isEnabled(), enabled);
        m_service.releaseStalled();
    }

    // Changed session data: the document is saved before the data goes to the service; a
    // window without data causes neither.
    void changedDataIsStored()
    {
        const QString path = cache(m_middle, fixture("environment"));
        selectRow(rowOf(m_middle));
        QVERIFY(m_pane->viewer()->currentWindow());
        QFile::remove(path);

        // The window with data that follows is the later event: its call is the only one.
        DataWindow empty {QString()};
        emit m_pane->viewer()->expDataChanged(&empty);
        QVERIFY(!QFile::exists(path));

        DataWindow changed {QStringLiteral("plots|1|2")};
        emit m_pane->viewer()->expDataChanged(&changed);
        QVERIFY(QFile::exists(path));
        QTRY_COMPARE(m_service.calls(QStringLiteral("exp_editExp")).size(), 1);
        const QJsonObject sent = m_service.calls(QStringLiteral("exp_editExp")).first().params;
        QCOMPARE(sent.value(QStringLiteral("expid")).toInt(), m_middle);
        QCOMPARE(sent.value(QStringLiteral("expdata")).toString(), QStringLiteral("plots|1|2"));
    }

    // The splitter's sizes come back under the page's own key.
    void splitterIsKept()
    {
        m_pane->view.setSizes({400, 600});
        const QList<int> sizes = m_pane->view.sizes();
        m_pane.reset();
        QVERIFY(!AppConfig::instance()->value(QLatin1String(SplitterKey)).toByteArray().isEmpty());
        m_pane.reset(new Pane);
        m_pane->view.resize(1000, 600);
        m_pane->view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_pane->view, TestSupport::PatienceMs));
        QCOMPARE(m_pane->view.sizes(), sizes);
    }

private:
    struct Pane
    {
        // The pane takes the list as its child.
        ExpLastWidget* list = new ExpLastWidget;
        ExpListView view {list, nullptr, QLatin1String(SplitterKey), 320};

        ViewExpWidget* viewer() const { return view.viewerWidget(); }
    };

    QString cache(int id, const QByteArray& text)
    {
        const QString path = ContentSourceManager::instance()->getExpFileName(id);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return path;
    }

    int idOf(const QString& name) const
    {
        if (name == QLatin1String("newest"))
            return m_newest;
        if (name == QLatin1String("middle"))
            return m_middle;
        if (name == QLatin1String("calibration"))
            return m_calibration;
        return m_oldest;
    }

    int rowOf(int id) const { return m_pane->list->model->getRowById(id); }

    void selectRow(int row)
    {
        JSONTableView* table = m_pane->list->table;
        table->selectionModel()->setCurrentIndex(table->model()->index(row, 1),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    QString loadingText() const
    {
        return m_pane->viewer()->findChild<QLabel*>(QStringLiteral("LoadingLabel"))->text();
    }

    // The downloads of the id started since the test began.
    int downloadsOf(int id) const
    {
        int count = 0;
        for (const QList<QVariant>& started : *m_started)
            count += started.first().toInt() == id ? 1 : 0;
        return count;
    }

    FakeService m_service;
    std::unique_ptr<Pane> m_pane;
    std::unique_ptr<QSignalSpy> m_started;
    int m_newest = -1;
    int m_middle = -1;
    int m_calibration = -1;
    int m_oldest = -1;
};

GLIMORA_TEST_MAIN(TestExpListView)
#include "tst_explistview.moc"
