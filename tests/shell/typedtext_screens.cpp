// Pictures for looking at by eye (not a test): a session's note typed with markup signs in the
// note pane and in the comparison's legend, and the main window after another card was chosen
// with the service down; in English, German and Arabic. Run it with the folder to write into:
// typedtext_screens /work/screens/typedtext
#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/htmlsafety.h"
#include "app/languagesource.h"
#include "compare/comparewindow.h"
#include "device/devicecontroller.h"
#include "mainwindowtestsupport.h"
#include "shell/explastwidget.h"
#include "shell/explistcontainer.h"
#include "shell/explistwidget.h"

#include <QDir>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>

using namespace MainWindowTestSupport;

namespace {
QString outputFolder;

void settleAll(QWidget& window)
{
    for (const JSONModel* model : window.findChildren<JSONModel*>())
        ListsTestSupport::settle(*model, 3000);
    QTest::qWait(400);
}

void shoot(QWidget& window, const QString& prefix, const char* name)
{
    settleAll(window);
    const QString path
        = QStringLiteral("%1/%2_%3.png").arg(outputFolder, prefix, QLatin1String(name));
    if (!window.grab().save(path))
        qWarning("Can't write %s", qPrintable(path));
}

void selectRow(JSONTableView* table, int row)
{
    table->selectionModel()->setCurrentIndex(table->model()->index(row, 1),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void waitRows(const JSONModel& model)
{
    (void)QTest::qWaitFor([&model] { return model.getCount() > 0; }, 5000);
    ListsTestSupport::settle(model);
}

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
    window.action("actionRecent")->trigger();
    JSONTableView* recent = window.recentSessions()->table;
    waitRows(*window.recentSessions()->model);
    selectRow(recent, recent->jsonModel()->getRowById(noted));
    recent->selectionModel()->select(
        recent->model()->index(recent->jsonModel()->getRowById(seed.annaSessions.at(4)), 1),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    settleAll(window);
    (void)QTest::qWaitFor(
        [&window] { return window.recentSessions()->container->compareAction()->isEnabled(); },
        5000);
    window.recentSessions()->container->compareAction()->trigger();
    window.action("actionCompare")->trigger();
    CompareWindow* comparison = window.getCompareWindow();
    if (auto* button = comparison->findChild<QToolButton*>(QStringLiteral("CompareButton")))
        button->click();
    (void)QTest::qWaitFor([comparison] { return !comparison->isLoading(); }, 10000);
    shoot(window, prefix, "2_compare_legend");
    if (QAction* field = comparison->findChild<QAction*>(QStringLiteral("actionEnergy_field"))) {
        field->trigger();
        shoot(window, prefix, "3_compare_field_legend");
    }

    // The service goes down; another card is chosen.
    window.action("actionDatabase")->trigger();
    service.close();
    selectRow(cards->cardsTable, cards->cardsModel->getRowById(seed.boris));
    shoot(window, prefix, "4_service_down");
    service.listen(service.port());
}
} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment(argv[0]);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outputFolder);
    ShellTestSupport::tolerateWindowNoise();
    FakeService service;
    if (!ListsTestSupport::start(service))
        return 1;
    AppConfig::instance()->setValue(QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
    AppEngineWidgets* engine = AppEngineWidgets::instance();
    const QVector<LanguageItem*> languages = engine->getLanguagesVector();
    for (const char* language : {"en", "de", "ar"}) {
        for (int i = 0; i < languages.size(); ++i) {
            if (languages.at(i)->locale().startsWith(QLatin1String(language)))
                engine->setCurrentLangIndex(i);
        }
        shootAll(service, QLatin1String(language));
    }
    DeviceController::free();
    ListsTestSupport::stop();
    AppEngineWidgets::free();
    return 0;
}
