/*
 * Checks how EllipsePosSettings starts, loads, saves and signals changes. Values travel from one
 * object through a named AppConfig group into another, and signal spies count which of them were
 * announced on the way. The settings file has to be loaded before any of this, which happens once
 * at the start.
 */
#include "app/appconfig.h"
#include "app/ellipse.h"
#include "app/utils.h"
#include "capture/ellipsepossettings.h"
#include "capture/statistics.h"

#include "testsupport.h"

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {
// One spy per ellipse value, in the order cx, cy, axisA, axisB, theta.
std::vector<std::unique_ptr<QSignalSpy>> ellipseSpies(const Ellipse* e)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // The braces need elements of one type, which works because the five signals have the same
    // signature. Each spy is held by pointer because a QSignalSpy cannot be copied into a vector.
    for (auto signal : {&Ellipse::cxChanged, &Ellipse::cyChanged, &Ellipse::axisAChanged,
             &Ellipse::axisBChanged, &Ellipse::thetaChanged})
        spies.push_back(std::make_unique<QSignalSpy>(e, signal));
    return spies;
}

// Returns all counts as one list, so a single comparison covers the five signals in the order of
// ellipseSpies().
QList<int> counts(const std::vector<std::unique_ptr<QSignalSpy>>& spies)
{
    QList<int> result;
    for (const auto& spy : spies)
        result << spy->count();
    return result;
}
} // namespace

class TestEllipsePosSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppConfig::instance()->load(getSettingsFileName()); }

    void newObject()
    {
        EllipsePosSettings s;
        QVERIFY(s.isAuto());
        QCOMPARE(s.eraseRadius(), 120u);
        QVERIFY(s.ellipse());
        // As a child object the ellipse is destroyed together with the settings, so callers must
        // not delete it.
        QCOMPARE(s.ellipse()->parent(), &s);
        QCOMPARE(s.ellipse()->axisA(), 0.0);
    }

    void defaultsFromEmptySettings()
    {
        EllipsePosSettings s;
        QSignalSpy autoSpy(&s, &EllipsePosSettings::isAutoChanged);
        QSignalSpy radiusSpy(&s, &EllipsePosSettings::eraseRadiusChanged);
        // The spies must exist before the load, or its signals would go uncounted.
        const auto spies = ellipseSpies(s.ellipse());
        s.loadFromConfig(QStringLiteral("emptygroup"));
        QVERIFY(s.isAuto());
        QCOMPARE(s.ellipse()->cx(), 185.0);
        QCOMPARE(s.ellipse()->cy(), 142.5);
        QCOMPARE(s.ellipse()->axisA(), 60.0);
        QCOMPARE(s.ellipse()->axisB(), 60.0);
        QCOMPARE(s.ellipse()->theta(), 4.71238898038469);
        QCOMPARE(s.eraseRadius(), 120u);
        // Each value changed from 0 once; the flag and the radius load without signals.
        QCOMPARE(counts(spies), (QList<int> {1, 1, 1, 1, 1}));
        QCOMPARE(autoSpy.count(), 0);
        QCOMPARE(radiusSpy.count(), 0);
    }

    void saveAndLoad()
    {
        EllipsePosSettings s;
        // None of the values set here is a default, so an object that finds them after loading
        // must have got them from the saved group.
        s.setIsAuto(false);
        s.ellipse()->set(100.25, 90.5, 40, 30, 4.5);
        s.setEraseRadius(99);
        s.saveToConfig(QStringLiteral("editor"));
        QCOMPARE(AppConfig::instance()->doubleValue(QStringLiteral("editor/axisb")), 30.0);
        QCOMPARE(
            AppConfig::instance()->unsignedIntValue(QStringLiteral("editor/eraseradius")), 99u);

        // Loading what was just saved signals nothing.
        const auto spies = ellipseSpies(s.ellipse());
        s.loadFromConfig(QStringLiteral("editor"));
        QCOMPARE(counts(spies), (QList<int> {0, 0, 0, 0, 0}));

        // A fresh object starts with isAuto true and a radius of 120, so reading false and 99
        // proves that the load replaced them.
        EllipsePosSettings other;
        other.loadFromConfig(QStringLiteral("editor"));
        QVERIFY(!other.isAuto());
        QCOMPARE(other.ellipse()->toString(), s.ellipse()->toString());
        QCOMPARE(other.eraseRadius(), 99u);

        // The default group.
        s.saveToConfig();
        // Without an argument the values go to the group "ellipsesettings".
        QCOMPARE(AppConfig::instance()->doubleValue(QStringLiteral("ellipsesettings/cx")), 100.25);
    }

    void settersSignalChanges()
    {
        EllipsePosSettings s;
        QSignalSpy autoSpy(&s, &EllipsePosSettings::isAutoChanged);
        QSignalSpy radiusSpy(&s, &EllipsePosSettings::eraseRadiusChanged);
        // Both calls pass the value the object already has, so neither may signal. The calls
        // further down pass new values and must signal once each.
        s.setIsAuto(true);
        s.setEraseRadius(120);
        QCOMPARE(autoSpy.count() + radiusSpy.count(), 0);
        s.setIsAuto(false);
        s.setEraseRadius(80);
        QCOMPARE(autoSpy.count(), 1);
        QCOMPARE(radiusSpy.count(), 1);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestEllipsePosSettings)
#include "tst_ellipsepossettings.moc"
