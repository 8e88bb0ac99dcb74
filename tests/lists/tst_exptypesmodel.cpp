/*
 * Checks which session types the shared ExpTypesModel offers, and under which names, for given
 * account settings. The settings are loaded into UserData first, and loadItems() then rebuilds the
 * model from them; hiding or showing types afterwards works on that result. Both objects are
 * process-wide singletons, so each test begins by loading its own account, and the last step frees
 * them.
 */
#include "lists/expitemtype.h"
#include "lists/exptypesmodel.h"
#include "server/userdata.h"
#include "widgets/iconsource.h"

#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {
// The order matters: loadItems() reads the switches from UserData, so calling it first would build
// the rows from the previous account.
void loadAccount(const QJsonObject& scan)
{
    UserData::instance()->load(QJsonObject {{"functions", QJsonObject {{"scan", scan}}}});
    ExpTypesModel::instance()->loadItems();
}

// Gives the types in row order, so comparisons also check the order of the rows.
QList<int> rowTypes()
{
    ExpTypesModel* model = ExpTypesModel::instance();
    QList<int> types;
    for (int row = 0; row < model->rowCount(); ++row)
        types << model->data(model->index(row, 0), ExpTypesModel::TypeRole).toInt();
    return types;
}
} // namespace

class TestExpTypesModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers an icon for the full scan only, which is why the decoration is checked just
        // for that type.
        IconSource::put(ExperimentTypes::FULL_SCAN, QStringLiteral(":/images/icons/aura.svg"));
        // The tester stays attached for the whole run and checks each reset and reload of the
        // shared model.
        m_tester.reset(new QAbstractItemModelTester(
            ExpTypesModel::instance(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    void cleanupTestCase()
    {
        // The tester refers to the model, so it has to go before the model is freed.
        m_tester.reset();
        ExpTypesModel::free();
        UserData::free();
        IconSource::free();
    }

    void accountSwitches_data()
    {
        QTest::addColumn<QJsonObject>("scan");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QString>("firstName");
        // The spaces around " Calm " must be trimmed. The rows come in the model's own order, 2,
        // 4, 8, 1, not sorted by number.
        QTest::newRow("all on") << QJsonObject {{"full_scan", true}, {"full_scan_name", " Calm "},
            {"stress_test", true}, {"stress_test_name", "Tension"}, {"one_finger", true},
            {"one_finger_name", "One"}, {"environment", true}, {"environment_name", "Room"}}
                                << QList<int> {2, 4, 8, 1} << "Calm";
        QTest::newRow("one finger only")
            << QJsonObject {{"one_finger", true}, {"one_finger_name", "One"}} << QList<int> {8}
            << "One";
        QTest::newRow("none") << QJsonObject {{"full_scan", false}} << QList<int>() << "";
    }

    void accountSwitches()
    {
        QFETCH(QJsonObject, scan);
        QFETCH(QList<int>, types);
        QFETCH(QString, firstName);
        loadAccount(scan);
        ExpTypesModel* model = ExpTypesModel::instance();
        QCOMPARE(rowTypes(), types);
        QCOMPARE(model->isEmpty(), types.isEmpty());
        // With no rows, index(0, 0) is invalid and its data converts to an empty text, which
        // matches the "none" case.
        QCOMPARE(model->data(model->index(0, 0)).toString(), firstName);
        QCOMPARE(model->data(model->index(0, 0), Qt::ToolTipRole).toString(), firstName);
        // Types that are not offered keep their names.
        if (!types.contains(2))
            QCOMPARE(model->getExpName(ExperimentTypes::FULL_SCAN), QStringLiteral("Full Scan"));
        QCOMPARE(model->getExpName(ExperimentTypes::BA_SCAN), QStringLiteral("Before-After"));
        QCOMPARE(model->getExpName(ExperimentTypes::VANTIC_SCAN), QString());
        // get() counts over all types the model knows, not the visible rows, so position 5 gives
        // the same type even when nothing is offered. Position 6 is past the end and gives null.
        QCOMPARE(model->get(5)->type(), ExperimentTypes::MEDITATION_SCAN);
        QVERIFY(!model->get(6));
        if (types.value(0) == 2)
            QVERIFY(!model->data(model->index(0, 0), Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(model->roleNames().value(ExpTypesModel::IconRole), QByteArray("icon"));
    }

    void hidingResetsViews()
    {
        loadAccount(QJsonObject {{"full_scan", true}, {"stress_test", true}});
        ExpTypesModel* model = ExpTypesModel::instance();
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        model->hideItems(QVariantList {2}, true);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(rowTypes(), QList<int> {4});
        // The list replaces the earlier choice: type 2 returns although it was hidden, 5 appears
        // although the account didn't switch it on, and 4 goes. The rows follow the model's order,
        // not that of the argument.
        model->onlyShowItems(QVariantList {5, 2});
        QCOMPARE(reset.count(), 2);
        QCOMPARE(rowTypes(), (QList<int> {2, 5}));
    }

    void languageChange()
    {
        // The full scan has a name of its own but isn't switched on, so its built-in name is used
        // and translated. The environment type is on, so its account name "Calm" is looked up
        // among the user option names.
        loadAccount(QJsonObject {{"stress_test", true}, {"full_scan_name", "Calm"},
            {"environment", true}, {"environment_name", "Calm"}});
        // A language in which a few texts differ.
        TestSupport::TestLanguage language(
            {{QStringLiteral("ExpTypesModel/Full Scan"), QStringLiteral("Ganzscan")},
                {QStringLiteral("User option names/Calm"), QStringLiteral("Ruhe")}});
        QCoreApplication::installTranslator(&language);
        // Names are translated while the items load, so the translator must be installed by now.
        // They are kept after that, and the checks below still find the translated texts once it
        // is removed.
        ExpTypesModel::instance()->loadItems();
        QCoreApplication::removeTranslator(&language);
        ExpTypesModel* model = ExpTypesModel::instance();
        QCOMPARE(model->getExpName(ExperimentTypes::FULL_SCAN), QStringLiteral("Ganzscan"));
        QCOMPARE(model->getExpName(ExperimentTypes::ENVIRONMENT_SCAN), QStringLiteral("Ruhe"));
    }

private:
    QScopedPointer<QAbstractItemModelTester> m_tester;
};

GLIMORA_TEST_GUILESS_MAIN(TestExpTypesModel)
#include "tst_exptypesmodel.moc"
