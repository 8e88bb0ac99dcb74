/*
 * Checks the table model of stored offline sessions: which files in the cache folder become rows,
 * what the columns show, which rows can be edited, and how status changes move the counts and
 * signals. init() gives each test an empty folder and a fresh model, so a test that needs rows
 * first writes fixtures with writeOffline() and then calls reload(). Rows follow the order in
 * which the fixtures were written, so row numbers match the indexes of the returned paths. A model
 * tester stays attached and turns a breach of Qt's item model contract into a test failure.
 */
#include "document/datafile.h"
#include "lists/uploadmodel.h"
#include "liststestsupport.h"
#include "uploadtestsupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace UploadTestSupport;

class TestUploadModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerTestSupport::prepare();
        ContentSourceManager::init();
    }

    void init()
    {
        clearCache();
        m_model.reset(new UploadModel());
        m_tester.reset(new QAbstractItemModelTester(
            m_model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest));
        m_model->setErrorIcon(QIcon(QStringLiteral(":/images/icons/alert-circle-outline_red.svg")));
    }

    void cleanupTestCase() { ListsTestSupport::stop(); }

    void listsOfflineFilesOldestFirst()
    {
        const QStringList paths = writeOffline({"fullscan", "broken_truncated", "environment"});
        QVERIFY(!paths.isEmpty());
        // A session under a name without the off_ prefix must not be listed, so the count below
        // stays at 3.
        QVERIFY(
            QFile::copy(TestSupport::dataPath("document/stresstest.gmd"), cacheDir() + "42.gmd"));
        // The name a kill left taken before the session was written into it holds no session.
        QFile reserved(cacheDir() + "off_9.gmd");
        QVERIFY(reserved.open(QIODevice::NewOnly));
        reserved.close();
        m_model->reload();
        QCOMPARE(m_model->getCount(), 3);
        // Ids are not row numbers: the broken file in row 1 does not advance the numbering, so row
        // 2 has id 1.
        QCOMPARE(m_model->getIdByRow(0), 0);
        QCOMPARE(m_model->getIdByRow(2), 1);
        QCOMPARE(m_model->getRowFileName(2), paths.at(2));

        DataFile full;
        QVERIFY(full.load(paths.at(0)));
        const QString time = full.created().toLocalTime().toString("yyyy-MM-dd hh:mm:ss");
        QCOMPARE(m_model->data(m_model->index(0, 0)).toString(), time + " Anna Berg");
        QCOMPARE(m_model->data(m_model->index(0, 1)).toString(), QStringLiteral("Not uploaded"));
        // A session without a person name shows its time alone.
        QVERIFY(!m_model->data(m_model->index(2, 0)).toString().endsWith(' '));

        // An unreadable file is listed with its error, so that it can be deleted.
        const QSharedPointer<UploadItem> broken = m_model->uploadItem(1);
        QCOMPARE(broken->status(), UploadItem::ERROR_UPLOAD);
        QCOMPARE(m_model->data(m_model->index(1, 1)).toString(),
            UploadModel::loadErrorText(paths.at(1)));
        QCOMPARE(m_model->data(m_model->index(1, 0)).toString(), QStringLiteral("off_2.gmd"));
        // Failed rows count as uploads still to do: two waiting sessions and one broken file give
        // 3, while getNumNotUploaded() leaves the broken one out.
        QCOMPARE(m_model->getNumUploads(), 3);
        QCOMPARE(m_model->getNumNotUploaded(), 2);
    }

    void editableTypes_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("editable");
        QTest::newRow("full") << "fullscan" << true;
        QTest::newRow("stress") << "stresstest" << true;
        QTest::newRow("one finger") << "onefinger" << true;
        QTest::newRow("environment") << "environment" << false;
        QTest::newRow("calibration") << "calibration" << false;
    }

    void editableTypes()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, editable);
        QVERIFY(!writeOffline({fixture}).isEmpty());
        m_model->reload();
        QCOMPARE(m_model->canEdit(0), editable);
        // Row 1 is past the single row and must give false and an empty name.
        QVERIFY(!m_model->canEdit(1));
        QCOMPARE(m_model->getRowFileName(1), QString());
    }

    void statusAndCounts()
    {
        QVERIFY(!writeOffline({"fullscan", "stresstest", "onefinger", "environment"}).isEmpty());
        m_model->reload();
        // The four rows end up uploaded, failed, uploading and waiting. The failed and the waiting
        // row make getNumUploads() 2, and the waiting one alone makes getNumNotUploaded() 1.
        m_model->setRowStatus(0, UploadItem::UPLOADED, QString());
        m_model->setRowStatus(1, UploadItem::ERROR_UPLOAD, QString());
        m_model->setRowStatus(2, UploadItem::UPLOADING, QString());
        QCOMPARE(m_model->getNumUploads(), 2);
        QCOMPARE(m_model->getNumNotUploaded(), 1);
        QCOMPARE(m_model->nextUploadItemIndex(), 3);
        QVERIFY(m_model->isAnyUploadsCanBe());
        // A failure without message shows no text but the error icon.
        QCOMPARE(m_model->data(m_model->index(1, 1)).toString(), QString());
        QVERIFY(!m_model->data(m_model->index(1, 1), Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(m_model->data(m_model->index(2, 1)).toString(), QStringLiteral("Uploading..."));
        QVERIFY(!m_model->data(m_model->index(3, 1), Qt::DecorationRole).isValid());

        m_model->setRowStatus(3, UploadItem::UPLOADED, QString());
        // A failed row is not picked up again by itself: row 1 comes next only after
        // resetErrors().
        QCOMPARE(m_model->nextUploadItemIndex(), -1);
        m_model->resetErrors();
        QCOMPARE(m_model->nextUploadItemIndex(), 1);

        const QSharedPointer<UploadItem> item = m_model->uploadItem(1);
        QSignalSpy status(item.data(), &UploadItem::statusChanged);
        QSignalSpy text(item.data(), &UploadItem::errorcodeChanged);
        QSignalSpy rows(m_model.data(), &QAbstractItemModel::dataChanged);
        // The same call twice: the item signals a change of value once, while the model reports
        // dataChanged for both calls.
        m_model->setRowStatus(1, UploadItem::ERROR_UPLOAD, "Access denied.");
        m_model->setRowStatus(1, UploadItem::ERROR_UPLOAD, "Access denied.");
        QCOMPARE(status.count(), 1);
        QCOMPARE(text.count(), 1);
        QCOMPARE(rows.count(), 2);
        // Row 9 does not exist, so the call must change nothing and emit nothing.
        m_model->setRowStatus(9, UploadItem::UPLOADED, QString());
        QCOMPARE(rows.count(), 2);
    }

    void emptyFolder()
    {
        m_model->reload();
        QCOMPARE(m_model->getCount(), 0);
        QVERIFY(!m_model->isAnyUploadsCanBe());
    }

private:
    QScopedPointer<UploadModel> m_model;
    // Declared after the model, so it is destroyed before the model it watches.
    QScopedPointer<QAbstractItemModelTester> m_tester;
};

GLIMORA_TEST_GUILESS_MAIN(TestUploadModel)
#include "tst_uploadmodel.moc"
