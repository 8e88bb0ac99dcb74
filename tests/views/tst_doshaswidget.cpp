/*
 * Checks a panel that shows three dosha values per session as bars with icons. Small sessions
 * written by doshaSession are loaded once and shared by the tests, which build their own panels
 * from them. The tests follow a session from being accepted or refused, through the colours of its
 * values, to the information request raised by a click on an icon or value. The last one checks
 * how hiding the icons changes the height of panel and picture.
 */
#include "app/colortable.h"
#include "document/datafile.h"
#include "document/doshainformation.h"
#include "views/doshaswidget.h"
#include "widgets/hzonesbarwidget.h"
#include "widgets/legendwidget.h"
#include "widgets/simpleimagepanel.h"

#include "tests/document/resulttesthelpers.h"
#include "testsupport.h"
#include "viewtesthelpers.h"

#include <QSignalSpy>

namespace {
// A session whose doshas hold the stored values (the energy deviation is the value minus 5).
QString doshaSession(const QString& name, const QVector<double>& values)
{
    // Left and right get the same value, so the result does not depend on how the sides are
    // combined. The deviation percentages are 10, 20 and 30 by index, which tells the doshas apart
    // when they are read back.
    const QString organs = QStringLiteral("energy/organs/");
    QVariantMap entries = {{organs + QStringLiteral("organs/Name0"), QStringLiteral("Heart")},
        {organs + QStringLiteral("organs/Left_value0"), 5.0},
        {organs + QStringLiteral("organs/Right_value0"), 5.0}};
    for (int i = 0; i < values.size(); ++i) {
        const QString index = QString::number(i);
        entries.insert(organs + QStringLiteral("doshas/Name") + index, QStringLiteral("Dosha"));
        entries.insert(organs + QStringLiteral("doshas/Left_value") + index, values.at(i));
        entries.insert(organs + QStringLiteral("doshas/Right_value") + index, values.at(i));
        entries.insert(organs + QStringLiteral("doshas/dev") + index, 10.0 * (i + 1));
        entries.insert(organs + QStringLiteral("doshas/perc") + index, 30.0);
    }
    return ViewTest::writeSession(name, 0, QStringLiteral("1980-01-01"), entries);
}
} // namespace

class TestDoshasWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadRefusals();
    void valueColours();
    void informationRequests_data();
    void informationRequests();
    void iconsLeavePanelAndPicture();

private:
    // Loaded in initTestCase and kept for the whole run, so the files outlive the panels that are
    // given pointers to them.
    DataFile m_first;
    DataFile m_second;
};

void TestDoshasWidget::initTestCase()
{
    ViewTest::useFixedFont();
    // With 5 subtracted these become -0.1, 0 and 1.5: one below zero, one exactly on it and one
    // above, as valueColours needs.
    QVERIFY(m_first.load(doshaSession(QStringLiteral("first"), {4.9, 5.0, 6.5})));
    QVERIFY(m_second.load(doshaSession(QStringLiteral("second"), {3.0, 7.0, 5.5})));
}

// A session must bring all three doshas. One without them and one with just two are both refused,
// leaving the panel empty and its height as it was.
void TestDoshasWidget::loadRefusals()
{
    DataFile minimal;
    QVERIFY(minimal.load(ResultTest::fixture(QStringLiteral("minimal"))));
    DataFile two;
    QVERIFY(two.load(doshaSession(QStringLiteral("two"), {5.0, 5.0})));

    DoshasWidget panel;
    // The height of the empty panel is the reference for a refused load and for reset.
    const int empty = panel.getSuitableVertSize();
    QVERIFY(!panel.load(&minimal, QStringLiteral("none")));
    QVERIFY(!panel.load(&two, QStringLiteral("two doshas")));
    QVERIFY(panel.dataSets().isEmpty());
    QCOMPARE(panel.getSuitableVertSize(), empty);

    QVERIFY(panel.load(&m_first, QStringLiteral("first")));
    QCOMPARE(panel.dataSets().size(), 1);
    // 4.9 - 5 is not exactly -0.1 in binary, but QCOMPARE compares doubles with a relative
    // tolerance.
    QCOMPARE(panel.dataSets().first().value[0], -0.1);
    QCOMPARE(panel.dataSets().first().dev[2], 30.0);
    QVERIFY(panel.getSuitableVertSize() > empty);
    panel.reset();
    QVERIFY(panel.dataSets().isEmpty());
    QCOMPARE(panel.getSuitableVertSize(), empty);
}

void TestDoshasWidget::valueColours()
{
    DoshasWidget panel;
    QVERIFY(panel.load(&m_first, QStringLiteral("first")));
    // One session: the sign decides (-0.1, 0 and 1.5 here).
    QCOMPARE(ViewTest::barValueColor(panel.bar(0)), QColor(ProgramColors::PDarkGreen));
    // Zero counts as not negative and shares the colour of positive values.
    QCOMPARE(ViewTest::barValueColor(panel.bar(1)), QColor(ProgramColors::PLightBlue));
    QCOMPARE(ViewTest::barValueColor(panel.bar(2)), QColor(ProgramColors::PLightBlue));
    // From the second session on every value takes its series colour.
    QVERIFY(panel.load(&m_second, QStringLiteral("second")));
    // The first session changes too: its -0.1 was coloured by sign while it was alone and now
    // takes series colour 0.
    QCOMPARE(ViewTest::barValueColor(panel.bar(0), 0), findSuitableColor(0));
    QCOMPARE(ViewTest::barValueColor(panel.bar(0), 1), findSuitableColor(1));
}

// An icon click uses the session selected in the legend, or the first when none is selected. A
// click on a value uses that value's own session, even if the legend has another row selected.
// Indexes beyond the loaded sessions or the three doshas raise no request.
void TestDoshasWidget::informationRequests_data()
{
    QTest::addColumn<int>("sessions");
    QTest::addColumn<int>("legendRow"); // -1: nothing selected
    QTest::addColumn<int>("dosha");
    QTest::addColumn<int>("index"); // -1: the icon
    QTest::addColumn<int>("expectedSession"); // -1: no request

    QTest::newRow("icon, nothing selected") << 2 << -1 << 2 << -1 << 0;
    QTest::newRow("icon, second selected") << 2 << 1 << 0 << -1 << 1;
    QTest::newRow("icon, no session") << 0 << -1 << 1 << -1 << -1;
    QTest::newRow("value of the second session") << 2 << 0 << 1 << 1 << 1;
    QTest::newRow("value beyond the sessions") << 2 << 0 << 1 << 2 << -1;
    QTest::newRow("no such dosha") << 2 << 0 << 3 << 0 << -1;
}

void TestDoshasWidget::informationRequests()
{
    QFETCH(int, sessions);
    QFETCH(int, legendRow);
    QFETCH(int, dosha);
    QFETCH(int, index);
    QFETCH(int, expectedSession);

    QWidget host;
    DoshasWidget* panel = DoshasWidget::createDoshasContainerWidget(&host, true);
    const DataFile* files[] = {&m_first, &m_second};
    for (int i = 0; i < sessions; ++i)
        QVERIFY(panel->load(files[i], QStringLiteral("session %1").arg(i)));
    panel->prepareAll();
    // After prepareAll, row -1 is announced through the signal of one bar to bring about the state
    // with nothing selected. Without sessions there is nothing to deselect.
    if (legendRow >= 0)
        panel->getLegendWidget()->setCurrentRow(legendRow);
    else if (sessions > 0)
        panel->bar(0)->currentLegendRowChanged(-1);

    // Created after the set-up, so it counts just what the click below causes.
    QSignalSpy info(panel, &DoshasWidget::infoRequested);
    // Existing icons get a real mouse press. The other cases call clicked directly, since some of
    // their indexes have no widget that could be pressed.
    if (index == -1 && dosha < DoshasWidget::DoshaCount)
        ViewTest::pressMouse(*panel->iconPanels().at(dosha), QPoint(5, 5));
    else
        panel->clicked(dosha, index);
    if (expectedSession < 0) {
        QCOMPARE(info.count(), 0);
        return;
    }
    QCOMPARE(info.count(), 1);
    QCOMPARE(info.last().at(0).toString(), QStringLiteral("Dosha info"));
    // The text must be built from the expected session's value and deviation, so a request for the
    // wrong session would show up here.
    const DoshaDataSet& set = panel->dataSets().at(expectedSession);
    QCOMPARE(info.last().at(1).toString(),
        DoshaInformation::instance()->getDoshaDescriptionStr(
            dosha, set.value[size_t(dosha)], set.dev[size_t(dosha)], true));
    QVERIFY(!info.last().at(2).value<QPixmap>().isNull());
}

void TestDoshasWidget::iconsLeavePanelAndPicture()
{
    DoshasWidget panel;
    QVERIFY(panel.load(&m_first, QStringLiteral("first")));
    const QList<SimpleImagePanel*> icons = panel.iconPanels();
    QCOMPARE(icons.size(), 3);
    // The index property tells which dosha an icon stands for, so it has to match the icon's place
    // in the list.
    for (int i = 0; i < icons.size(); ++i)
        QCOMPARE(icons.at(i)->property("index").toInt(), i);

    const int withIcons = panel.getSuitableVertSize();
    const QPixmap pictureWith = panel.getAsPicture(QSize(500, 100));
    panel.setShowIcons(false);
    for (const SimpleImagePanel* icon : icons)
        QVERIFY(icon->isHidden());
    // The icons are stacked with the bars, so hiding all three takes exactly three icon heights
    // off the panel, and likewise off the picture below.
    QCOMPARE(panel.getSuitableVertSize(), withIcons - 3 * panel.iconSize());
    QCOMPARE(
        panel.getAsPicture(QSize(500, 100)).height(), pictureWith.height() - 3 * panel.iconSize());
    // Reset drops the sessions but keeps the choice to hide the icons.
    panel.reset();
    QVERIFY(!panel.showIcons());
}

GLIMORA_TEST_MAIN(TestDoshasWidget)
#include "tst_doshaswidget.moc"
