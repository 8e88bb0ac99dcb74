// Pictures of the main window on each page with filled lists, in the light and the dark theme
// and right to left under the Arabic catalogue, for looking at by eye (not a test). Run it with
// the folder to write into: mainwindow_screens <folder>
#include "app/thememanager.h"
#include "app/utils.h"
#include "compare/comparekeys.h"
#include "compare/comparewindow.h"
#include "compare/experimentpropertymodel.h"
#include "compare/trackerwidget.h"
#include "lists/uploadwidget.h"
#include "mainwindowtestsupport.h"
#include "screenshotsupport.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "shell/explastwidget.h"
#include "shell/explistcontainer.h"
#include "shell/explistwidget.h"
#include "shell/exprecvwidget.h"
#include "widgets/widgethelpers.h"

#include <QDir>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

using namespace MainWindowTestSupport;
using namespace ScreenshotSupport;

namespace {
// One pass over the pages in a single window. The lists, account and files are prepared before the
// window exists, and the window is then driven through its own actions in a fixed order, since
// later pictures build on the state earlier steps leave. The prefix keeps the pictures of the
// passes apart.
void shootAll(FakeService& service, const QString& prefix)
{
    // Seeding clears the lists first, so every pass starts from the same cards. Entries 0 and 4 of
    // annaSessions are the full scans, 1 and 12 days old, that the comparison below picks by
    // position; a change to the order of the seeded sessions must be followed there.
    const Seed seed = seedLists(service);
    FakeLists& lists = service.lists();
    double energy = 3.2;
    for (int id : seed.annaSessions) {
        lists.setSessionParams(id,
            QJsonObject {{CompareKeys::key(CompareKeys::EnergyPath), energy},
                {CompareKeys::key(CompareKeys::StressPath), 6.5 - energy}});
        // The sessions run from newest to oldest, so energy goes 3.2, 3.8, 4.4, 5.0, 5.6 while
        // stress falls 3.3, 2.7, 2.1, 1.5, 0.9: different values for each session, and the two
        // always add up to 6.5.
        energy += 0.6;
    }
    signIn(accountInfo(service));
    const QString cache = ContentSourceManager::instance()
                              ->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)
                              ->getCacheDir();
    // QFile::copy does not overwrite, so a file left by an earlier pass has to go first or the
    // copy fails.
    QFile::remove(cache + QStringLiteral("off_1.gmd"));
    QFile::copy(TestSupport::dataPath(QStringLiteral("document/offline_fullscan.gmd")),
        cache + QStringLiteral("off_1.gmd"));
    const QString videos = checkLocalDirectory(QStringLiteral("video"));
    for (const char* name :
        {"Anna Berg_2024-03-12_10-15-00.avi", "Boris Novak_2024-03-14_09-40-12.avi"}) {
        QFile video(videos + QLatin1String(name));
        video.open(QIODevice::WriteOnly);
        // Filler bytes, not a playable video: they only give the file a size.
        video.write(QByteArray(350000, 'v'));
    }

    MainWindow window;
    showLoaded(window, QSize(1200, 720));
    CardListWidget* cards = window.cardList();
    waitRows(*cards->cardsModel);
    // The row is looked up by id, so the order in which the list shows the cards does not matter.
    selectRow(cards->cardsTable, cards->cardsModel->getRowById(seed.anna));
    waitRows(*window.databaseSessions()->model);
    // The result window appears some time after the selection. The outcome of the wait below is
    // dropped, so a timeout still leaves a picture.
    selectRow(window.databaseSessions()->table, 0);
    (void)QTest::qWaitFor(
        [&window] { return window.findChild<QWidget*>(QStringLiteral("EnergyWindow")); },
        TestSupport::PatienceMs);
    shoot(window, prefix, "1_database");

    window.action("actionRecent")->trigger();
    waitRows(*window.recentSessions()->model);
    JSONTableView* recent = window.recentSessions()->table;
    selectRow(recent, 1);
    // Select without Clear adds row 0 to the selection, so the picture shows two rows selected
    // while row 1 stays current.
    recent->selectionModel()->select(
        recent->model()->index(0, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    shoot(window, prefix, "2_recent");

    window.action("actionReceived")->trigger();
    waitRows(*window.receivedSessions()->model);
    selectRow(window.receivedSessions()->table, 0);
    shoot(window, prefix, "3_received");

    // Two full scans compared.
    chooseForComparison(window, seed.annaSessions.at(0), seed.annaSessions.at(4));
    shoot(window, prefix, "4_compare_list");
    compareChosen(window);
    shoot(window, prefix, "5_compare_view");

    window.action("actionUpload")->trigger();
    shoot(window, prefix, "6_upload");
    window.action("actionVideo")->trigger();
    shoot(window, prefix, "7_video");
    window.action("actionTracker")->trigger();
    CardListWidget* trackerCards = window.trackerCardList();
    waitRows(*trackerCards->cardsModel);
    selectRow(trackerCards->cardsTable, trackerCards->cardsModel->getRowById(seed.anna));
    // Both conditions of the wait are needed: before loading begins the model may be idle but
    // still empty.
    ExperimentPropertyModel* tracked = window.tracker()->model();
    (void)QTest::qWaitFor([tracked] { return !tracked->loading() && tracked->rowCount() > 0; },
        TestSupport::PatienceMs);
    shoot(window, prefix, "8_tracker");

    // The capture screen of a full scan.
    window.action("actionDatabase")->trigger();
    window.action("actionNewEnergyField")->trigger();
    shoot(window, prefix, "9_capture");
    if (auto* cancel = window.findChild<QToolButton*>(QStringLiteral("Energy_CancelButton")))
        cancel->click();

    // At the smallest size.
    window.resize(1000, 600);
    shoot(window, prefix, "0_database_small");
    // entryList gives bare names, so the folder is put before each. All files in it are removed,
    // not just the two written above.
    for (const QString& name : QDir(videos).entryList(QDir::Files))
        QFile::remove(videos + name);
}
} // namespace

int main(int argc, char** argv)
{
    return takePictures(argc, argv, [](FakeService& service) {
        ThemeManager::instance()->setDarkTheme(false);
        shootAll(service, QStringLiteral("light"));
        ThemeManager::instance()->setDarkTheme(true);
        shootAll(service, QStringLiteral("dark"));
        // The theme is held by a singleton and outlasts a pass; without this the Arabic pictures
        // would be dark.
        ThemeManager::instance()->setDarkTheme(false);
        // The language is switched last because nothing switches it back, and before the pass
        // creates its window.
        useLanguage("ar");
        shootAll(service, QStringLiteral("arabic"));
    });
}
