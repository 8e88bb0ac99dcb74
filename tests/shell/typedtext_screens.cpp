// Pictures for looking at by eye (not a test): a session's note typed with markup signs in the
// note pane and in the comparison's legend, and the main window after another card was chosen
// with the service down; in English, German and Arabic. Run it with the folder to write into:
// typedtext_screens /work/screens/typedtext
#include "app/htmlsafety.h"
#include "compare/comparewindow.h"
#include "mainwindowtestsupport.h"
#include "screenshotsupport.h"
#include "shell/explistwidget.h"

using namespace MainWindowTestSupport;
using namespace ScreenshotSupport;

namespace {
void shootAll(FakeService& service, const QString& prefix)
{
    const Seed seed = seedLists(service);
    const int noted = seed.annaSessions.first();
    service.lists().setSessionComments(
        noted, HtmlSafety::noteFromPlainText(QStringLiteral("After a 10 min rest & <no> coffee.")));
    signIn(accountInfo(service));

    MainWindow window;
    showLoaded(window, QSize(1200, 720));
    CardListWidget* cards = window.cardList();
    waitRows(*cards->cardsModel);
    selectRow(cards->cardsTable, cards->cardsModel->getRowById(seed.anna));
    ExpListWidget* sessions = window.databaseSessions();
    waitRows(*sessions->model);
    selectRow(sessions->table, sessions->model->getRowById(noted));
    (void)QTest::qWaitFor(
        [&window] { return window.findChild<QWidget*>(QStringLiteral("EnergyWindow")); }, 5000);
    shoot(window, prefix, "1_note_pane");

    // The noted session and an older one compared: the legend carries the note.
    chooseForComparison(window, noted, seed.annaSessions.at(4));
    CompareWindow* comparison = compareChosen(window);
    if (QAction* field = comparison->findChild<QAction*>(QStringLiteral("actionEnergy_field"))) {
        field->trigger();
        shoot(window, prefix, "2_compare_legend");
    }

    // The service goes down; another card is chosen.
    window.action("actionDatabase")->trigger();
    service.close();
    selectRow(cards->cardsTable, cards->cardsModel->getRowById(seed.boris));
    shoot(window, prefix, "3_service_down");
    service.listen(service.port());
}
} // namespace

int main(int argc, char** argv)
{
    return takePictures(argc, argv, [](FakeService& service) {
        for (const char* language : {"en", "de", "ar"}) {
            useLanguage(language);
            shootAll(service, QLatin1String(language));
        }
    });
}
